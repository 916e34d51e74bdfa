/*
 * Implements two Prompts. QtPrompts opens modal Qt dialogs and turns a cancel into std::nullopt or
 * No. ScriptedPrompts takes answers from queues that the answer methods fill beforehand and logs
 * each question. Inputs have their own queue, but openFile and saveFile share one file queue and
 * take answers in the order they are asked.
 */
#include "platform/prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace brix {
namespace {
QWidget* owner(QWidget* parent) {
  // With no parent and no active window, the dialog opens with no owner.
  return parent ? parent : QApplication::activeWindow();
}

QString title() {
  return QApplication::applicationName();
}

}  // namespace

void QtPrompts::error(const QString& text) {
  QMessageBox::critical(owner(parent_), title(), text, QMessageBox::Ok);
}

void QtPrompts::message(const QString& text) {
  QMessageBox::information(owner(parent_), title(), text, QMessageBox::Ok);
}

bool QtPrompts::confirm(const QString& text) {
  // No is the default button, and anything but Yes, including closing the box, returns false.
  return QMessageBox::question(owner(parent_), title(), text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> QtPrompts::input(const QString& caption, const QString& prompt,
                                        const QString& value) {
  bool ok = false;
  QString text =
      QInputDialog::getText(owner(parent_), caption, prompt, QLineEdit::Normal, value, &ok);
  // Only a cancel gives nothing; accepted empty text comes back as an empty string.
  if (!ok) return std::nullopt;
  return text;
}

std::optional<QString> QtPrompts::openFile(const QString& caption, const QString& filter) {
  const QString path = QFileDialog::getOpenFileName(owner(parent_), caption, QString(), filter);
  // The dialog returns an empty path when cancelled, so an empty path counts as a cancel.
  if (path.isEmpty()) return std::nullopt;
  return path;
}

std::optional<QString> QtPrompts::saveFile(const QString& caption, const QString& fileName,
                                           const QString& filter) {
  const QString path = QFileDialog::getSaveFileName(owner(parent_), caption, fileName, filter);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

std::optional<QString> ScriptedPrompts::next(std::deque<Text>& answers, const QString& question) {
  if (answers.empty()) {
    unanswered.append(question);
    return std::nullopt;
  }
  // A queued cancel is used up too: after answerFile(nullopt), the next file question gets nothing
  // and the one after takes the following answer.
  const Text t = answers.front();
  answers.pop_front();
  if (!t.given) return std::nullopt;
  return t.value;
}

bool ScriptedPrompts::confirm(const QString& text) {
  asked.append("confirm: " + text);
  if (confirms_.empty()) {
    unanswered.append("confirm: " + text);
    return false;
  }
  const bool yes = confirms_.front();
  confirms_.pop_front();
  return yes;
}

std::optional<QString> ScriptedPrompts::input(const QString& caption, const QString& prompt,
                                              const QString& value) {
  // The scripted answer replaces the suggested value entirely.
  Q_UNUSED(value);
  const QString line = "input: " + caption + " / " + prompt;
  asked.append(line);
  return next(inputs_, line);
}

std::optional<QString> ScriptedPrompts::openFile(const QString& caption, const QString& filter) {
  const QString line = "open: " + caption + " / " + filter;
  asked.append(line);
  return next(files_, line);
}

std::optional<QString> ScriptedPrompts::saveFile(const QString& caption, const QString& fileName,
                                                 const QString& filter) {
  const QString line = "save: " + caption + " / " + fileName + " / " + filter;
  asked.append(line);
  return next(files_, line);
}

}  // namespace brix
