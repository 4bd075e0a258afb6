// The committed pictures are what the generator draws: runs it into a
// private scratch folder and compares every picture pixel for pixel,
// decoded (the files' bytes depend on the zlib, Qt and font versions that
// wrote them), in one thread of our own.
//   artwork_test MAKE_ARTWORK RESOURCES_DIR

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <QImage>
#include <QString>

namespace {

std::string g_generator, g_resources;

// Where the two pictures first differ, or nothing when every pixel, its
// alpha included, is the same.
std::string FirstDifference(const QImage& drawn, const QImage& committed) {
  if (drawn.isNull() || committed.isNull()) return "cannot be read";
  if (drawn.size() != committed.size()) return "differs in size";
  const QImage a = drawn.convertToFormat(QImage::Format_ARGB32);
  const QImage b = committed.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) return "differs at " + std::to_string(x) + "," + std::to_string(y);
    }
  }
  return {};
}

TEST(Artwork, TheCommittedPicturesAreTheGeneratorsOwn) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "kalto-artwork-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path scratch = pattern;
  fs::create_directory(scratch / "icons");
  const std::string command = "QT_QPA_PLATFORM=offscreen '" + g_generator + "' '" + scratch.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int compared = 0;
  for (const auto& file : fs::recursive_directory_iterator(scratch)) {
    if (!file.is_regular_file() || file.path().extension() == ".ico") continue;
    const fs::path name = fs::relative(file.path(), scratch);
    const auto path = [](const fs::path& p) { return QString::fromStdString(p.string()); };
    EXPECT_EQ(FirstDifference(QImage(path(file.path())), QImage(path(fs::path(g_resources) / name))), "")
        << "resources/" << name.string() << " against a fresh run of the generator";
    ++compared;
  }
  fs::remove_all(scratch);
  EXPECT_GE(compared, 24);  // every picture the generator writes
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: artwork_test MAKE_ARTWORK RESOURCES_DIR\n");
    return 2;
  }
  g_generator = argv[1];
  g_resources = argv[2];
  return RUN_ALL_TESTS();
}
