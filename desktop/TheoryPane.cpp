#include "desktop/TheoryPane.h"

#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

#include "desktop/Fonts.h"

namespace kavenor {
namespace {

// The family and size the lesson asked for travel with each character, beside
// the installed face that shows it.
constexpr int kLogicalFamily = QTextFormat::UserProperty + 1;
constexpr int kLogicalSize = QTextFormat::UserProperty + 2;
// The character the lesson wrote, where the face shows another one (a Latin
// letter in the Symbol face shows as Greek).
constexpr int kWrittenChar = QTextFormat::UserProperty + 3;

void setFace(QTextCharFormat& format, const QString& family, int points) {
  format.setFontFamilies({RealFamily(family)});
  format.setProperty(QTextFormat::FontPixelSize, PointsToPixels(points));
  format.setProperty(kLogicalFamily, family);
  format.setProperty(kLogicalSize, points);
}

// Made once: every line of every pane starts from it.
const QTextCharFormat& defaultFormat() {
  static const QTextCharFormat format = [] {
    QTextCharFormat f;
    setFace(f, QString::fromLatin1(kSansFamily), 8);
    f.setFontWeight(QFont::Normal);
    f.setFontItalic(false);
    f.setFontUnderline(false);
    return f;
  }();
  return format;
}

// The format of a character in `style` that shows another letter than the
// one written (`written`), or shows what was written (0). Its properties come
// in the order of the default format's, the written letter last.
QTextCharFormat formatOf(const CharStyle& style, char16_t written) {
  QTextCharFormat f = defaultFormat();
  if (style.family != kSansFamily || style.size != 8)
    setFace(f, QString::fromLatin1(style.family.data(), static_cast<qsizetype>(style.family.size())), style.size);
  if (style.italic) f.setFontItalic(true);
  if (style.underline) f.setFontUnderline(true);
  if (written) f.setProperty(kWrittenChar, QVariant::fromValue(written));
  return f;
}

const CharStyle kPlain{kSansFamily, 8, false, false};

QString familyOf(const QTextCharFormat& f) {
  const QVariant logical = f.property(kLogicalFamily);
  return logical.isValid() ? logical.toString() : f.fontFamilies().toStringList().value(0);
}

int sizeOf(const QTextCharFormat& f) {
  const QVariant logical = f.property(kLogicalSize);
  return logical.isValid() ? logical.toInt() : static_cast<int>(f.fontPointSize());
}

QString fromUtf16(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// A font set on the pane, as the TheoryText names it: by the family name the
// program gives the installed face, and in points.
PaneFont paneFontOf(const QFont& font) {
  std::string family = font.family().toStdString();
  for (const char* name : {kSansFamily, kGaramondFamily, kSymbolFamily})
    if (font.family() == RealFamily(QString::fromLatin1(name))) family = name;
  const int points = font.pixelSize() > 0
                         ? static_cast<int>(std::lround(font.pixelSize() * 72.0 / 96.0))
                         : font.pointSize();
  return {family, points, font.bold()};
}

}  // namespace

TheoryPane::TheoryPane(QWidget* parent, TheoryText* text)
    : QTextEdit(parent),
      own_(text ? nullptr : std::make_unique<TheoryText>()),
      text_(text ? text : own_.get()),
      font_(TheoryText().Font()) {
  setObjectName(QStringLiteral("RichEdit"));
  setAcceptRichText(false);
  setLineWrapMode(QTextEdit::WidgetWidth);
  resetDocument();
  connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
    if (!showing_ && (removed || added)) readerEdited_ = true;
  });
  text_->OnChanged([this] { follow(); });
  // A text composed before shows as it stands.
  applyFont();
  text_->TakeChange();
  showChange({0, static_cast<int>(text_->Text().size())});
  if (!text_->Composing()) {
    closeEdit();
    compositions_ = text_->Compositions();
    if (!text_->Text().empty()) placeCaret();
  }
}

TheoryPane::~TheoryPane() { text_->OnChanged(nullptr); }

void TheoryPane::resetDocument() {
  clear();
  document()->setDefaultFont(Face(QString::fromLatin1(kSansFamily), 8));
  setCurrentCharFormat(defaultFormat());
}

void TheoryPane::openEdit() {
  if (editing_) return;
  edit_ = QTextCursor(document());
  edit_.beginEditBlock();
  editing_ = true;
}

void TheoryPane::closeEdit() {
  if (!editing_) return;
  editing_ = false;
  showing_ = true;
  edit_.endEditBlock();
  showing_ = false;
  edit_ = QTextCursor();
  document()->clearUndoRedoStacks();
}

void TheoryPane::catchUp() {
  showChange(text_->TakeChange());
  // A composition on a shown pane ends when the handler that makes it has
  // finished, so that it shows.
  if (text_->Composing() && isVisible() && !endPosted_) {
    endPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          endPosted_ = false;
          text_->EndComposition();
        },
        Qt::QueuedConnection);
  }
}

void TheoryPane::showChange(TheoryText::Change change) {
  const std::u16string& text = text_->Text();
  const std::vector<CharStyle>& styles = text_->Styles();
  const int size = static_cast<int>(text.size());
  int from = change.from;
  const int to = change.to;
  // The document's characters from `from` up to `oldEnd` are replaced.
  int oldEnd = shown_ - (size - to);
  if (from == to && oldEnd == from) return;
  showing_ = true;
  int at = from;
  if (from == 0 && !editing_) {
    // All anew, as a new document.
    resetDocument();
    readerEdited_ = false;
    oldEnd = 0;
  } else if (readerEdited_ && from >= shown_) {
    // Appended after what the reader typed.
    at = oldEnd = static_cast<int>(document()->characterCount()) - 1;
  } else if (readerEdited_) {
    from = at = 0;
    oldEnd = static_cast<int>(document()->characterCount()) - 1;
    readerEdited_ = false;
  }
  openEdit();
  QTextCursor cursor(document());
  cursor.setPosition(at);
  if (oldEnd > at) {
    cursor.setPosition(oldEnd, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  // One insertion a run of one format; line breaks are in the default one.
  const std::u16string& written = text_->Written();
  for (int pos = from; pos < to;) {
    const CharStyle& style = styles[pos];
    const char16_t letter = written[pos] != text[pos] ? written[pos] : 0;
    int end = pos + 1;
    while (end < to && styles[end] == style &&
           (written[end] != text[end] ? written[end] : 0) == letter)
      ++end;
    const std::u16string_view run = std::u16string_view(text).substr(pos, end - pos);
    if (!letter && style == kPlain)
      cursor.insertText(fromUtf16(run), defaultFormat());
    else
      cursor.insertText(fromUtf16(run), formatOf(style, letter));
    pos = end;
  }
  shown_ = size;
  showing_ = false;
}

void TheoryPane::placeCaret() {
  QTextCursor cursor = textCursor();
  if (text_->CaretHome()) {
    cursor.setPosition(0);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
  } else {
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
  }
}

void TheoryPane::applyFont() {
  const PaneFont& font = text_->Font();
  if (font == font_) return;
  font_ = font;
  const QFont face = Face(QString::fromStdString(font.family), font.size, font.bold);
  const QFont now = this->font();
  if (now.family() == face.family() && now.pixelSize() == face.pixelSize() &&
      now.bold() == face.bold())
    return;
  settingFont_ = true;
  setFont(face);
  settingFont_ = false;
}

void TheoryPane::changeEvent(QEvent* event) {
  QTextEdit::changeEvent(event);
  if (event->type() != QEvent::FontChange || settingFont_ || !testAttribute(Qt::WA_SetFont))
    return;
  font_ = paneFontOf(font());
  text_->SetFont(font_);
}

void TheoryPane::follow() {
  applyFont();
  showChange(text_->TakeChange());
  if (!text_->Composing()) closeEdit();
  if (text_->Compositions() != compositions_) {
    compositions_ = text_->Compositions();
    placeCaret();
  }
}

void TheoryPane::showEvent(QShowEvent* event) {
  text_->EndComposition();
  QTextEdit::showEvent(event);
}

void TheoryPane::ResetPaneStyle() {
  text_->ResetPaneStyle();
  catchUp();
}

void TheoryPane::SetHeading(const QString& text) {
  text_->SetHeading(text.toStdString());
  catchUp();
}

void TheoryPane::AppendLine(const QString& text) {
  text_->AppendLine(text.toStdString());
  catchUp();
}

void TheoryPane::AppendPiece(const QString& text) {
  text_->AppendPiece(text.toStdString());
  catchUp();
}

void TheoryPane::EndLine(const QString& text) {
  text_->EndLine(text.toStdString());
  catchUp();
}

void TheoryPane::StyleRun(int mark, int length, PaneStyle style) {
  text_->StyleRun(mark, length, style);
  catchUp();
}

void TheoryPane::AppendPieces(std::initializer_list<Piece> pieces) {
  text_->AppendPieces(pieces);
  catchUp();
}

void TheoryPane::HomeCaret() { text_->HomeCaret(); }

void TheoryPane::EndComposition() { text_->EndComposition(); }

QString TheoryPane::ComposedText() const { return fromUtf16(text_->ComposedText()); }

QList<TheoryPane::Run> TheoryPane::Runs() const {
  QList<Run> runs;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat f = fragment.charFormat();
      Run run{fragment.position(), fragment.length(), familyOf(f), sizeOf(f), f.fontItalic(),
              f.fontUnderline()};
      if (!runs.isEmpty()) {
        Run& last = runs.last();
        if (last.start + last.length == run.start && last.family == run.family &&
            last.size == run.size && last.italic == run.italic && last.underline == run.underline) {
          last.length += run.length;
          continue;
        }
      }
      runs.append(run);
    }
  }
  return runs;
}

// Qt 6.4's QWidgetTextControl::insertFromMimeData reads the first of the
// source's formats without asking whether there is one, and on X11 a paste
// with nobody owning the clipboard hands it data with no formats at all: the
// program crashed on Ctrl+V. Such a paste (or a drop of nothing) inserts
// nothing; real text goes on to the toolkit as before.
bool TheoryPane::canInsertFromMimeData(const QMimeData* source) const {
  return source && !source->formats().isEmpty() && QTextEdit::canInsertFromMimeData(source);
}

void TheoryPane::insertFromMimeData(const QMimeData* source) {
  if (source && !source->formats().isEmpty()) QTextEdit::insertFromMimeData(source);
}

}  // namespace kavenor
