#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

class QWidget;

namespace brix {

// The questions and messages the program puts to the user. Logic asks through this interface, so
// tests answer with a script and real runs show Qt dialogs.
class Prompts {
 public:
  virtual ~Prompts() = default;
  // A message box of the error kind with one OK button.
  virtual void error(const QString& text) = 0;
  // A plain message box with one OK button.
  virtual void message(const QString& text) = 0;
  // Yes/No; true for Yes. Closing the box counts as No.
  virtual bool confirm(const QString& text) = 0;
  // A one-line input box; nothing when cancelled.
  virtual std::optional<QString> input(const QString& title, const QString& prompt,
                                       const QString& value) = 0;
  // File dialogs; `filter` in Qt's form ("Pictures (*.jpg)"). Nothing when cancelled.
  virtual std::optional<QString> openFile(const QString& title, const QString& filter) = 0;
  virtual std::optional<QString> saveFile(const QString& title, const QString& fileName,
                                          const QString& filter) = 0;
};

// Real dialogs, modal over `parent` (or the active window), titled with the application name.
class QtPrompts : public Prompts {
 public:
  explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }
  void error(const QString& text) override;
  void message(const QString& text) override;
  bool confirm(const QString& text) override;
  std::optional<QString> input(const QString& title, const QString& prompt,
                               const QString& value) override;
  std::optional<QString> openFile(const QString& title, const QString& filter) override;
  std::optional<QString> saveFile(const QString& title, const QString& fileName,
                                  const QString& filter) override;

 private:
  QWidget* parent_;
};

// Answers from a script, for tests. Every question is logged as "kind: text" in `asked`. A
// question with no scripted answer left gets the cautious answer (No, cancel) and is also listed
// in `unanswered`, so a test can tell an unexpected question from an expected one.
class ScriptedPrompts : public Prompts {
 public:
  void answerConfirm(bool yes) { confirms_.push_back(yes); }
  void answerInput(const std::optional<QString>& value) {
    inputs_.push_back({value.has_value(), value.value_or(QString())});
  }
  void answerFile(const std::optional<QString>& path) {
    files_.push_back({path.has_value(), path.value_or(QString())});
  }

  void error(const QString& text) override { asked.append("error: " + text); }
  void message(const QString& text) override { asked.append("message: " + text); }
  bool confirm(const QString& text) override;
  std::optional<QString> input(const QString& title, const QString& prompt,
                               const QString& value) override;
  std::optional<QString> openFile(const QString& title, const QString& filter) override;
  std::optional<QString> saveFile(const QString& title, const QString& fileName,
                                  const QString& filter) override;

  QStringList asked;
  QStringList unanswered;

 private:
  struct Text {
    bool given;  // false: the user cancels
    QString value;
  };
  std::optional<QString> next(std::deque<Text>& answers, const QString& question);

  std::deque<bool> confirms_;
  std::deque<Text> inputs_;
  std::deque<Text> files_;
};

}  // namespace brix
