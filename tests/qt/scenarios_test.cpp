// The shared scenario table (tests/scenarios/scenarios.txt) played on the
// Qt window: clicks in the list, key events into the boxes, pastes with
// Shift+Insert, the error boxes recorded.

#include <QAccessible>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>
#include <map>
#include <ostream>

#include "scenario_table.h"
#include "window_fixture.h"

namespace kalto {
namespace {

using scenarios::Scenario;
using scenarios::Step;

// The file is parsed on the first call only. Later calls, from the suite's instantiation or the
// last test, get a copy of the same vector.
std::vector<Scenario> Table() {
  static const std::vector<Scenario> table = scenarios::ReadScenarioFile(KALTO_SCENARIOS);
  return table;
}

// The parameter comes in through WithParamInterface because WindowTest is already a gtest fixture;
// TestWithParam would add a second testing::Test base.
class ScenarioTest : public tests::WindowTest, public ::testing::WithParamInterface<Scenario> {
 protected:
  // Plays one step and checks it on the spot. A failed ASSERT leaves only this function, so the
  // caller has to look at HasFatalFailure() before playing the next step.
  void Play(const Step& step) {
    const QString given = QString::fromStdString(step.text);
    switch (step.kind) {
      case Step::Kind::Select: {
        auto* list = control<QTreeWidget>("TreeView1");
        const QRect row = list->visualItemRect(list->topLevelItem(step.country));
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list widget around it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        break;
      }
      case Step::Kind::Press: {
        static const std::map<std::string, Qt::Key> kKeys = {
            {"Up", Qt::Key_Up},   {"Down", Qt::Key_Down},     {"Home", Qt::Key_Home},
            {"End", Qt::Key_End}, {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
        };
        QWidget* target = control(step.control.c_str());
        target->setFocus();
        // A key name missing from kKeys makes at() throw, so a misspelt name in the table cannot
        // pass as a key that did nothing.
        QTest::keyClick(target, kKeys.at(step.text));
        break;
      }
      case Step::Kind::Type:
        for (const QChar c : given) TypeKey(edit(step.control.c_str()), c);
        break;
      case Step::Kind::Keypad: {
        // Built by hand so that the event carries both the keypad modifier and the step's text.
        // Any text but "." is sent as the comma key.
        QKeyEvent press(QEvent::KeyPress, given == "." ? Qt::Key_Period : Qt::Key_Comma, Qt::KeypadModifier, given);
        QApplication::sendEvent(edit(step.control.c_str()), &press);
        break;
      }
      case Step::Kind::Paste: Paste(edit(step.control.c_str()), given); break;
      case Step::Kind::Set:
        QAccessible::queryAccessibleInterface(edit(step.control.c_str()))->setText(QAccessible::Value, given);
        QCoreApplication::processEvents();  // the text arrives once the call has returned
        break;
      case Step::Kind::Commit: {
        // Text committed by an input method reaches the box without any key event, so it takes
        // another path than Type.
        QInputMethodEvent commit;
        commit.setCommitString(given);
        QApplication::sendEvent(edit(step.control.c_str()), &commit);
        break;
      }
      case Step::Kind::Clear:
        edit(step.control.c_str())->selectAll();
        QTest::keyClick(edit(step.control.c_str()), Qt::Key_Delete);
        break;
      case Step::Kind::SelectAll: edit(step.control.c_str())->selectAll(); break;
      case Step::Kind::Expect: {
        QWidget* shown = control(step.control.c_str());
        // The control is read as a line edit if it is one, otherwise as a label; an Expect step
        // must name one of these two.
        const auto* box = qobject_cast<QLineEdit*>(shown);
        EXPECT_EQ((box != nullptr ? box->text() : qobject_cast<QLabel*>(shown)->text()).toStdString(), step.text)
            << "line " << step.line << ": " << step.control;
        break;
      }
      case Step::Kind::Hint: {
        // The box's own tooltip window, shown now.
        const auto* hint = edit(step.control.c_str())->findChild<QLabel*>("separatorHint");
        ASSERT_TRUE(hint != nullptr && hint->isVisible()) << "line " << step.line << ": no hint shows";
        EXPECT_EQ(hint->text().toStdString(), step.text) << "line " << step.line;
        break;
      }
      case Step::Kind::NoHint:
        // Both boxes are checked, whatever control the step names. A hint that was never created
        // counts the same as a hidden one.
        for (const char* box : {"EditDevise", "EditEuro"}) {
          const auto* hint = edit(box)->findChild<QLabel*>("separatorHint");
          EXPECT_TRUE(hint == nullptr || !hint->isVisible()) << "line " << step.line << ": " << box << "'s hint shows";
        }
        break;
      // qWait keeps the event loop running, so timers in the window fire during the wait.
      case Step::Kind::Wait: QTest::qWait(step.seconds * 1000); break;
      case Step::Kind::Name:
      case Step::Kind::Description: {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control(step.control.c_str()));
        ASSERT_NE(read, nullptr) << "line " << step.line;
        const auto kind = step.kind == Step::Kind::Name ? QAccessible::Name : QAccessible::Description;
        EXPECT_EQ(read->text(kind).toStdString(), step.text) << "line " << step.line << ": " << step.control;
        break;
      }
      case Step::Kind::Error:
        ASSERT_FALSE(boxes.empty()) << "line " << step.line << ": no error box";
        // The Qt box breaks long runs into lines; the text is the same.
        EXPECT_EQ(QString(boxes.front().text).remove(u'\n').toStdString(), step.text) << "line " << step.line;
        // Boxes are used up oldest first: two errors in a row need two Error steps, in the order
        // the boxes appeared.
        boxes.erase(boxes.begin());
        break;
      case Step::Kind::NoError: ExpectNoBox(step.line); break;
    }
  }

  // A key as a keyboard delivers it to the box: printable ASCII through
  // QTest's key map, backspace and Return as their keys, Ctrl and a letter
  // for its control character, other characters (Escape, letters beyond
  // ASCII) as a key with that text; Escape as its key.
  static void TypeKey(QLineEdit* box, QChar c) {
    // Backspace is U+0008 and would also fit the control-letter range below, so it has to be
    // tested first.
    if (c == u'\b') {
      QTest::keyClick(box, Qt::Key_Backspace);
    } else if (c >= u' ' && c < u'\x7f') {
      QTest::keyClick(box, static_cast<char>(c.unicode()));
    } else if (c == u'\x1b') {
      // In the next branch U+0003, for example, gives Key_A + 2, which is Ctrl+C. Tab, line feed
      // and carriage return are kept out of it and fall to the last branch, where only the
      // carriage return gets a named key.
      QTest::keyClick(box, Qt::Key_Escape);
    } else if (c >= u'\x01' && c <= u'\x1a' && c != u'\t' && c != u'\n' && c != u'\r') {
      // Ctrl and a letter, as a keyboard delivers it.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (c.unicode() - 1), Qt::ControlModifier, QString(c));
      QApplication::sendEvent(box, &press);
    } else {
      QKeyEvent press(QEvent::KeyPress, c == u'\r' ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }

  // Reports each recorded box, then empties the list, so that a box is not reported again by a
  // later check or taken for the one a later Error step expects.
  void ExpectNoBox(int line) {
    for (const tests::ErrorBox& box : boxes)
      ADD_FAILURE() << "line " << line << ": unexpected box " << box.text.toStdString();
    boxes.clear();
  }
};

TEST_P(ScenarioTest, ShowsTheTextsOfTheTable) {
  const Scenario& scenario = GetParam();
  Open(NumberFormat{scenario.separator});
  for (const Step& step : scenario.steps) {
    Play(step);
    if (HasFatalFailure()) return;
  }
  // A box that no Error step consumed fails the scenario here. It is reported at the last step's
  // line, or at the scenario's own line when there are no steps, since back() needs a non-empty
  // vector.
  ExpectNoBox(scenario.steps.empty() ? scenario.line : scenario.steps.back().line);
}

INSTANTIATE_TEST_SUITE_P(Table, ScenarioTest, ::testing::ValuesIn(Table()),
                         [](const ::testing::TestParamInfo<Scenario>& row) {
                           return "line_" + std::to_string(row.param.line);
                         });

// A table that lost its scenarios, or a scenario that checks nothing, would
// pass unnoticed.
TEST(ScenarioTable, EveryScenarioChecksSomething) {
  const std::vector<Scenario> table = Table();
  EXPECT_GE(table.size(), 20U);
  for (const Scenario& scenario : table) {
    const bool checks = std::any_of(scenario.steps.begin(), scenario.steps.end(), [](const Step& step) {
      return step.kind != Step::Kind::Select && step.kind != Step::Kind::Press && step.kind != Step::Kind::Type &&
             step.kind != Step::Kind::Keypad && step.kind != Step::Kind::Paste && step.kind != Step::Kind::Clear &&
             step.kind != Step::Kind::NoError;
    });
    EXPECT_TRUE(checks) << scenarios::Describe(scenario);
  }
}

}  // namespace
}  // namespace kalto

namespace kalto::scenarios {
// gtest finds this by argument-dependent lookup, so it must stay in Scenario's own namespace;
// failing parameters are then printed as Describe's text.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << Describe(scenario); }
}  // namespace kalto::scenarios
