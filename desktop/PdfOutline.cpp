/*
 * Adds a bookmark outline to a PDF by appending an incremental update and leaving the existing
 * bytes untouched. readOriginal accepts only a simple layout: one cross-reference table with a
 * single subsection starting at object 0, a plain trailer, a catalog with no outline yet, and a
 * page tree whose kids are all leaf pages. If any check fails, nothing is written. AppendOutline
 * then links the bookmarks into a two-level tree and writes a new catalog, the outline objects, a
 * cross-reference table for them, and a trailer whose /Prev points back to the old table.
 */
#include "desktop/PdfOutline.h"

#include <QRegularExpression>
#include <optional>

namespace kavenor {

namespace {

// What AppendOutline needs from the document being extended. root is the catalog's object number;
// info is the information dictionary's, or 0 when the trailer names none.
struct Original {
  qint64 crossReference = 0;  // where the table starts
  int size = 0;               // objects, the free object 0 included
  int root = 0;
  int info = 0;
  QByteArray catalog;      // the catalog's dictionary, "<< ... >>"
  std::vector<int> pages;  // page objects in order
  double pageHeight = 0;   // points, of the first page
};

// Gives nothing both when the match failed and when the group is not a whole number.
std::optional<int> number(const QRegularExpressionMatch& m, int group = 1) {
  if (!m.hasMatch()) return std::nullopt;
  bool ok = false;
  const int n = m.captured(group).toInt(&ok);
  return ok ? std::optional<int>(n) : std::nullopt;
}

// The text of object `id` ("<< ... >>" and what follows up to endobj).
std::optional<QByteArray> objectText(const QByteArray& pdf, const std::vector<qint64>& offsets,
                                     int id) {
  // offsets is indexed by object number; a zero offset marks a free or unlisted object. Only
  // generation 0 is accepted, and the text ends at the first endobj after the header.
  if (id <= 0 || id >= static_cast<int>(offsets.size())) return std::nullopt;
  const qint64 at = offsets[id];
  const QByteArray head = QByteArray::number(id) + " 0 obj";
  if (at <= 0 || !pdf.mid(at, head.size()).startsWith(head)) return std::nullopt;
  const qint64 end = pdf.indexOf("endobj", at);
  if (end < 0) return std::nullopt;
  return pdf.mid(at + head.size(), end - at - head.size()).trimmed();
}

std::optional<Original> readOriginal(const QByteArray& pdf) {
  Original o;
  // Only the last startxref counts, and the regex requires it to run to the final %%EOF with
  // nothing else after it.
  const qint64 start = pdf.lastIndexOf("startxref");
  if (start < 0) return std::nullopt;
  static const QRegularExpression startForm(QStringLiteral("^startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
  const auto xref = number(startForm.match(QString::fromLatin1(pdf.mid(start))));
  if (!xref) return std::nullopt;
  o.crossReference = *xref;

  // "xref", one subsection "0 N", N entries of 20 bytes, then the trailer.
  static const QRegularExpression tableHead(QStringLiteral("^xref\\s*\\n0 (\\d+)\\s*\\n"));
  const QString head = QString::fromLatin1(pdf.mid(o.crossReference, 64));
  const QRegularExpressionMatch h = tableHead.match(head);
  const auto count = number(h);
  if (!count || *count < 1) return std::nullopt;
  o.size = *count;
  const qint64 entries = o.crossReference + h.capturedLength(0);
  std::vector<qint64> offsets(static_cast<std::size_t>(o.size), 0);
  for (int i = 0; i < o.size; ++i) {
    const QByteArray entry = pdf.mid(entries + 20 * i, 20);
    if (entry.size() != 20) return std::nullopt;
    // Each entry is ten offset digits, a space, five generation digits, a space, and 'n' or 'f' at
    // index 17. Free entries keep offset 0, so objectText rejects them.
    if (entry[17] == 'n') offsets[static_cast<std::size_t>(i)] = entry.left(10).toLongLong();
  }
  const QString trailer =
      QString::fromLatin1(pdf.mid(entries + 20 * o.size, start - entries - 20 * o.size));
  static const QRegularExpression sizeKey(QStringLiteral("/Size\\s+(\\d+)"));
  static const QRegularExpression rootKey(QStringLiteral("/Root\\s+(\\d+)\\s+0\\s+R"));
  static const QRegularExpression infoKey(QStringLiteral("/Info\\s+(\\d+)\\s+0\\s+R"));
  // The trailer is whatever lies between the last entry and startxref. A /Size different from the
  // subsection count means other subsections or updates exist, and the file is refused.
  if (!trailer.trimmed().startsWith(QLatin1String("trailer"))) return std::nullopt;
  const auto size = number(sizeKey.match(trailer));
  const auto root = number(rootKey.match(trailer));
  const auto info = number(infoKey.match(trailer));
  if (!size || *size != o.size || !root) return std::nullopt;
  o.root = *root;
  o.info = info.value_or(0);

  const auto catalog = objectText(pdf, offsets, o.root);
  // A catalog that already has /Outlines is refused rather than merged.
  if (!catalog || !catalog->startsWith("<<") || !catalog->endsWith(">>") ||
      !catalog->contains("/Type /Catalog") || catalog->contains("/Outlines"))
    return std::nullopt;
  o.catalog = *catalog;
  static const QRegularExpression pagesKey(QStringLiteral("/Pages\\s+(\\d+)\\s+0\\s+R"));
  const auto pages = number(pagesKey.match(QString::fromLatin1(*catalog)));
  if (!pages) return std::nullopt;
  const auto tree = objectText(pdf, offsets, *pages);
  if (!tree) return std::nullopt;
  static const QRegularExpression kidsKey(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]"));
  const QRegularExpressionMatch kids = kidsKey.match(QString::fromLatin1(*tree));
  if (!kids.hasMatch()) return std::nullopt;
  static const QRegularExpression reference(QStringLiteral("(\\d+)\\s+0\\s+R"));
  for (auto it = reference.globalMatch(kids.captured(1)); it.hasNext();) {
    const auto page = number(it.next());
    const auto text = page ? objectText(pdf, offsets, *page) : std::nullopt;
    // The lookahead keeps an intermediate /Pages node from passing as a page. A nested page tree
    // therefore fails, and so does the whole call.
    static const QRegularExpression leaf(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    if (!text || !leaf.match(QString::fromLatin1(*text)).hasMatch()) return std::nullopt;
    o.pages.push_back(*page);
  }
  if (o.pages.empty()) return std::nullopt;
  static const QRegularExpression mediaBox(
      QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
  // The first page's text was already checked in the loop above, so dereferencing it here is
  // sound.
  const QRegularExpressionMatch box =
      mediaBox.match(QString::fromLatin1(*objectText(pdf, offsets, o.pages.front())));
  if (!box.hasMatch()) return std::nullopt;
  // Only a MediaBox starting at 0 0 is read. Its height is used to turn each bookmark's distance
  // from the page top into a PDF y coordinate.
  o.pageHeight = box.captured(2).toDouble();
  return o;
}

// A text string any viewer shows as written: UTF-16BE with its byte order
// mark, in hexadecimal.
QByteArray textString(const QString& text) {
  QByteArray bytes("<FEFF");
  for (const QChar c : text)
    bytes += QByteArray::number(c.unicode() + 0x10000, 16).mid(1).toUpper();
  return bytes + '>';
}

}  // namespace

bool AppendOutline(QByteArray& pdf, const std::vector<Bookmark>& marks) {
  const std::optional<Original> o = readOriginal(pdf);
  // Every check comes before pdf is touched, so a false return leaves the document unchanged. The
  // first mark must be top-level so that any later child has a parent.
  if (!o || marks.empty() || marks.front().level != 0) return false;
  for (const Bookmark& m : marks)
    if (m.page < 0 || m.page >= static_cast<int>(o->pages.size()) || m.level < 0 || m.level > 1)
      return false;

  // Object numbers: the outline's root, then one a bookmark.
  const int root = o->size;
  // New objects take the numbers from the old /Size onward. For example, with /Size 12, the
  // outline root is 12 and three bookmarks become 13, 14 and 15.
  auto id = [&](std::size_t i) { return root + 1 + static_cast<int>(i); };
  const std::size_t n = marks.size();
  std::vector<int> parent(n, root), prev(n, 0), next(n, 0), first(n, 0), last(n, 0), children(n, 0);
  int rootFirst = 0, rootLast = 0;
  std::optional<std::size_t> lastTop, lastChild;
  // Each level-1 mark becomes a child of the nearest preceding level-0 mark. Siblings are chained
  // by prev and next, and a new top-level mark restarts the child chain.
  for (std::size_t i = 0; i < n; ++i) {
    if (marks[i].level == 0) {
      if (lastTop) {
        next[*lastTop] = id(i);
        prev[i] = id(*lastTop);
      } else {
        rootFirst = id(i);
      }
      rootLast = id(i);
      lastTop = i;
      lastChild.reset();
    } else {
      parent[i] = id(*lastTop);
      if (lastChild) {
        next[*lastChild] = id(i);
        prev[i] = id(*lastChild);
      } else {
        first[*lastTop] = id(i);
      }
      last[*lastTop] = id(i);
      ++children[*lastTop];
      lastChild = i;
    }
  }

  QByteArray update;
  if (!pdf.endsWith('\n')) update += '\n';
  // base is the old length, and the added newline is part of update, so base plus update.size() is
  // each object's exact byte offset.
  const qint64 base = pdf.size();
  std::vector<qint64> offsets;  // of the catalog, the outline root, the bookmarks
  auto object = [&](int number, const QByteArray& body) {
    offsets.push_back(base + update.size());
    update += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
  };
  QByteArray catalog = o->catalog;
  // Drops the closing ">>" so the new keys go inside the copied dictionary. The catalog is
  // rewritten under its old number, which overrides the previous version.
  catalog.chop(2);
  object(o->root, catalog.trimmed() + "\n/Outlines " + QByteArray::number(root) +
                      " 0 R\n/PageMode /UseOutlines\n>>");
  // The count covers every bookmark, since all of them are shown open.
  object(root, "<<\n/Type /Outlines\n/First " + QByteArray::number(rootFirst) + " 0 R\n/Last " +
                   QByteArray::number(rootLast) + " 0 R\n/Count " + QByteArray::number(int(n)) +
                   "\n>>");
  for (std::size_t i = 0; i < n; ++i) {
    const Bookmark& m = marks[i];
    // For example, on an 842-point page a mark 100 points from the top lands at y 742.00. A zoom
    // of 0 keeps the viewer's zoom.
    const double y = o->pageHeight - m.top;
    QByteArray body = "<<\n/Title " + textString(m.title) + "\n/Parent " +
                      QByteArray::number(parent[i]) + " 0 R\n";
    if (prev[i]) body += "/Prev " + QByteArray::number(prev[i]) + " 0 R\n";
    if (next[i]) body += "/Next " + QByteArray::number(next[i]) + " 0 R\n";
    if (first[i])
      body += "/First " + QByteArray::number(first[i]) + " 0 R\n/Last " +
              QByteArray::number(last[i]) + " 0 R\n/Count " + QByteArray::number(children[i]) +
              "\n";
    body += "/Dest [" + QByteArray::number(o->pages[static_cast<std::size_t>(m.page)]) +
            " 0 R /XYZ 0 " + QByteArray::number(y, 'f', 2) + " 0]\n>>";
    object(id(i), body);
  }

  auto entry = [](qint64 offset) {
    // Ten digits, a space, five digits, a space, 'n' and CR LF make the 20 bytes each entry must
    // have.
    return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n\r\n";
  };
  const qint64 table = base + update.size();
  // There are two subsections: one for the rewritten catalog, and one for the outline root and
  // bookmarks, whose numbers and offsets are contiguous.
  update += "xref\n" + QByteArray::number(o->root) + " 1\n" + entry(offsets[0]);
  update += QByteArray::number(root) + ' ' + QByteArray::number(int(n) + 1) + '\n';
  for (std::size_t i = 1; i < offsets.size(); ++i) update += entry(offsets[i]);
  update += "trailer\n<<\n/Size " + QByteArray::number(root + 1 + int(n)) + "\n";
  if (o->info) update += "/Info " + QByteArray::number(o->info) + " 0 R\n";
  // /Prev chains to the old table, so readers still find every object this update does not
  // replace.
  update += "/Root " + QByteArray::number(o->root) + " 0 R\n/Prev " +
            QByteArray::number(o->crossReference) + "\n>>\nstartxref\n" +
            QByteArray::number(table) + "\n%%EOF\n";
  pdf += update;
  return true;
}

}  // namespace kavenor
