#pragma once
// TheoryPane: the face of the theory text beside each figure. The text and
// its composition live in a TheoryText (core/TheoryText.h); the pane shows
// it in a QTextEdit and keeps the composing operations of the lessons as
// forwards to it.
//
// What is composed through the pane is in its document at once, as one edit
// that is laid out once, when the composition ends (at HomeCaret, when the
// window that composes it has finished its handler, or at the latest when the
// pane is shown), and is not in the pane's undo history, so undo takes back
// only what the reader typed. A composition made on the TheoryText itself is
// shown when it ends, in one edit of the same kind.
//
// The pane stays editable: typing into it changes only what it shows, not the
// TheoryText.

#include <QList>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "core/TheoryText.h"

namespace kavenor {

class TheoryPane : public QTextEdit {
  Q_OBJECT

 public:
  // Shows `text` (not owned; it outlives the pane), or a text of its own.
  explicit TheoryPane(QWidget* parent = nullptr, TheoryText* text = nullptr);
  ~TheoryPane() override;

  TheoryText* Text() const { return text_; }

  // The composition, forwarded to the TheoryText (see there).
  void ResetPaneStyle();
  void SetHeading(const QString& text);
  void AppendLine(const QString& text);
  void AppendPiece(const QString& text);
  void EndLine(const QString& text);
  int TakeMark() const { return text_->TakeMark(); }
  void StyleRun(int mark, int length, PaneStyle style);
  void HomeCaret();
  // Ends the composition under way, if any: the text is laid out and the
  // caret stands after the last character appended.
  void EndComposition();
  void AppendPieces(std::initializer_list<Piece> pieces);

  // The composed text, line breaks as CR LF (the space marks count in).
  QString ComposedText() const;

  struct Run {
    int start = 0;  // in toPlainText(), where a line break is one character
    int length = 0;
    QString family;  // the family name the lesson asked for
    int size = 0;    // points
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Run&, const Run&) = default;
  };
  // The document's runs of equal style, as displayed, in order.
  QList<Run> Runs() const;

 protected:
  // Pasting or dropping inserts nothing when there is no data to insert.
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  // A font set on the pane is the TheoryText's font.
  void changeEvent(QEvent* event) override;

 private:
  void showEvent(QShowEvent* event) override;

  // Told by the TheoryText: its composition ended, or its font changed.
  void follow();
  // Brings the document up to the TheoryText.
  void catchUp();
  void showChange(TheoryText::Change change);
  // The document as a new one: empty, in the default face.
  void resetDocument();
  void openEdit();
  void closeEdit();
  void placeCaret();
  void applyFont();

  std::unique_ptr<TheoryText> own_;
  TheoryText* text_ = nullptr;
  QTextCursor edit_;  // holds the open edit block of a composition
  bool editing_ = false;
  int shown_ = 0;  // the TheoryText's characters the document shows
  // The reader changed the document: its positions are no longer the text's.
  bool readerEdited_ = false;
  bool showing_ = false;
  bool settingFont_ = false;
  bool endPosted_ = false;
  std::uint64_t compositions_ = 0;
  PaneFont font_;
};

}  // namespace kavenor
