/*
 * Checks both prompt implementations. ScriptedPrompts replays queued answers in order and logs
 * each question. QtPrompts shows real modal dialogs, which a timer answers as a user would once
 * the dialog appears.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/prompts.h"

namespace brix {
namespace {

TEST(ScriptedPrompts, AnswersInOrderAndLogsEveryQuestion) {
  // Answers are queued per kind: two confirms, one input and one file open. error needs no answer
  // but is still logged.
  ScriptedPrompts p;
  p.answerConfirm(true);
  p.answerConfirm(false);
  p.answerInput(QString("Anna"));
  p.answerFile(std::nullopt);
  EXPECT_TRUE(p.confirm("Repeat?"));
  EXPECT_FALSE(p.confirm("Repeat?"));
  EXPECT_EQ(p.input("Name", "Your name", ""), QString("Anna"));
  EXPECT_EQ(p.openFile("Photo", "*.jpg"), std::nullopt);
  p.error("Invalid file");
  // Each log line is the kind, a colon, then the title and prompt joined by " / ".
  EXPECT_EQ(p.asked, QStringList({"confirm: Repeat?", "confirm: Repeat?", "input: Name / Your name",
                                  "open: Photo / *.jpg", "error: Invalid file"}));
  EXPECT_TRUE(p.unanswered.isEmpty());
}

TEST(ScriptedPrompts, UnscriptedQuestionsGetTheCautiousAnswerAndAreFlagged) {
  ScriptedPrompts p;
  // With nothing queued, confirm gives false, and input and saveFile give no value. Each of the
  // three is recorded in unanswered.
  EXPECT_FALSE(p.confirm("Delete?"));
  EXPECT_EQ(p.input("t", "p", "v"), std::nullopt);
  EXPECT_EQ(p.saveFile("t", "Brix.apk", "*.apk"), std::nullopt);
  EXPECT_EQ(p.unanswered.size(), 3);
}

// Answers the next modal dialog the way a user would, once it is on screen.
void WhenDialogShows(std::function<void(QWidget*)> answer) {
  // The poll function holds a shared pointer to itself so each timer can schedule it again, every
  // 10 ms, until a modal widget is active.
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [answer, poll] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      answer(w);
    } else {
      QTimer::singleShot(10, *poll);
    }
  };
  // This must be scheduled before the blocking prompt call, because the dialog's own event loop
  // runs this timer while the call waits.
  QTimer::singleShot(10, *poll);
}

void Press(QWidget* box, QMessageBox::StandardButton which) {
  auto* mb = qobject_cast<QMessageBox*>(box);
  ASSERT_NE(mb, nullptr);
  mb->button(which)->click();
}

TEST(QtPrompts, RealDialogsGiveTheUsersAnswers) {
  QtPrompts prompts;
  WhenDialogShows([](QWidget* w) { Press(w, QMessageBox::Yes); });
  EXPECT_TRUE(prompts.confirm("Do you really want to start a new game?"));
  WhenDialogShows([](QWidget* w) { Press(w, QMessageBox::No); });
  EXPECT_FALSE(prompts.confirm("Repeat?"));

  QString shown;
  WhenDialogShows([&shown](QWidget* w) {
    auto* mb = qobject_cast<QMessageBox*>(w);
    shown = mb->text();
    // An error message box must carry the critical icon.
    EXPECT_EQ(mb->icon(), QMessageBox::Critical);
    Press(w, QMessageBox::Ok);
  });
  prompts.error("Invalid file");
  EXPECT_EQ(shown, "Invalid file");

  WhenDialogShows([](QWidget* w) {
    auto* d = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(d, nullptr);
    d->setTextValue(QString::fromUtf8("Аня"));
    d->accept();
  });
  EXPECT_EQ(prompts.input("Name", "Your name", "Incognito"), QString::fromUtf8("Аня"));
  // Rejecting the input dialog gives no value, not the default text.
  WhenDialogShows([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
  EXPECT_EQ(prompts.input("Name", "Your name", "Incognito"), std::nullopt);
}

}  // namespace
}  // namespace brix
