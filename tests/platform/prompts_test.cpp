#include <gtest/gtest.h>

#include "platform/prompts.h"

namespace brix {
namespace {

TEST(ScriptedPrompts, AnswersInOrderAndLogsEveryQuestion) {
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
  EXPECT_EQ(p.asked, QStringList({"confirm: Repeat?", "confirm: Repeat?", "input: Name / Your name",
                                  "open: Photo / *.jpg", "error: Invalid file"}));
  EXPECT_TRUE(p.unanswered.isEmpty());
}

TEST(ScriptedPrompts, UnscriptedQuestionsGetTheCautiousAnswerAndAreFlagged) {
  ScriptedPrompts p;
  EXPECT_FALSE(p.confirm("Delete?"));
  EXPECT_EQ(p.input("t", "p", "v"), std::nullopt);
  EXPECT_EQ(p.saveFile("t", "Brix.apk", "*.apk"), std::nullopt);
  EXPECT_EQ(p.unanswered.size(), 3);
}

}  // namespace
}  // namespace brix
