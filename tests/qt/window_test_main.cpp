// Runs the window tests inside an application prepared as the program
// prepares its own.

#include <gtest/gtest.h>
#include <QApplication>

#include "qt/startup.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  kalto::PrepareApplication(application);
  return RUN_ALL_TESTS();
}
