/*
 * Builds the course handout as a PDF and writes it to a path. Each lesson's moments are run in a
 * fresh Course seeded with the same seed, and their drawings are cropped to what was drawn. One
 * more seeded Course then supplies each lesson's theory document, while a Composer lays out the
 * title page and the lessons through LessonPages and collects bookmarks; AppendOutline adds these
 * to the finished bytes. WriteHandout claims the destination before the long composition, shows
 * progress on a terminal, and replaces a regular file only after the whole PDF has been written.
 */
#include "desktop/Handout.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

#include "desktop/Course.h"
#include "course/Lessons.h"
#include "desktop/PdfOutline.h"
#include "desktop/Steps.h"
#include "desktop/Fonts.h"
#include "desktop/LessonPages.h"
#include "core/LessonTimer.h"
#include "core/Random.h"
#include "desktop/TheoryPane.h"
#include "desktop/TowerPicture.h"

namespace kavenor {

namespace {

// The chapters, by the first digit of their lessons' window names.
constexpr std::array<const char*, 7> kChapters{"Soil composition",
                                               "Stresses",
                                               "Groundwater flow",
                                               "Compression and consolidation",
                                               "Shear strength",
                                               "Earth pressure",
                                               "Foundations and field testing"};

// The window name's third character, '1' to '7', maps to the chapter index 0 to 6 in kChapters.
int chapterOf(const LessonEntry& e) { return e.window[2] - '1'; }

// What a moment's picture name says it is: "FH12-start.png" is "start",
// "FH76-slow-30.png" is "slow, after 30 ticks".
QString caption(const Moment& m) {
  QString name = QFileInfo(m.picture).completeBaseName();
  // Removes the window name and the dash after it: "FH76-slow-30" with window "FH76" leaves
  // "slow-30".
  name.remove(0, m.window.size() + 1);
  QStringList words = name.split(QLatin1Char('-'));
  bool ticks = false;
  const int count = words.constLast().toInt(&ticks);
  // The last word counts as ticks only when it is numeric and not the only word, so a name that
  // ends in just "-30" is captioned "30".
  if (ticks && words.size() > 1) {
    words.removeLast();
    return words.join(QLatin1Char(' ')) + QStringLiteral(", after %1 ticks").arg(count);
  }
  return words.join(QLatin1Char(' '));
}

// The lesson's own drawing at the moment, cut to what it drew, on white.
QImage momentPicture(const Moment& m, std::uint64_t seed, MomentDrawing drawing) {
  // Reseeding before each moment makes every picture independent of the ones drawn before it.
  SeedRandom(seed);
  Course course;
  RunMoment(course, m, drawing);
  const LessonWindow* lesson = course.Find(m.window);
  if (!lesson || lesson->Surface().isNull()) return {};
  const QImage& surface = lesson->Surface();
  const int width = surface.width(), height = surface.height();
  int left = width, top = height, right = -1, bottom = -1;
  // Finds the bounding box of every pixel with nonzero alpha; a fully transparent surface leaves
  // `right` at -1 and yields a null image, which compose skips.
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(surface.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      if (qAlpha(row[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  QImage picture(right - left + 1, bottom - top + 1, QImage::Format_RGB32);
  // The surface is drawn over a white fill, so transparent parts inside the box come out white.
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.drawImage(QPoint(0, 0), surface, QRect(left, top, picture.width(), picture.height()));
  return picture;
}

// The page, in pixels of 96 per inch: A4 with margins of 15 mm.
constexpr double kPointsPerPixel = 72.0 / 96.0;
// 56 pixels at 96 per inch is about 14.8 mm.
constexpr double kMargin = 56;

// The handout's pages: the title page, then every lesson as LessonPages lays
// it out, each chapter's heading above its first lesson; and the bookmarks.
class Composer {
 public:
  explicit Composer(QPdfWriter& writer) : pages_(writer, kMargin, true) {}

  const std::vector<Bookmark>& Bookmarks() const { return marks_; }
  bool Finish() { return pages_.Finish(); }

  void TitlePage() {
    const QImage tower = TowerPicture().convertToFormat(QImage::Format_RGB32);
    double y = 150;
    pages_.Text(QStringLiteral("Kavenor"), PageFace(40, true), y, Qt::AlignHCenter);
    y += 56;
    pages_.Text(QStringLiteral("An interactive course on the mechanics of soils"), PageFace(18), y,
                Qt::AlignHCenter);
    y += 60;
    // Centred on the full page, taking Width() as the width between the margins, as the chapter
    // rule in Lesson uses it.
    const QRectF at((pages_.Width() + 2 * kMargin - tower.width()) / 2, y, tower.width(),
                    tower.height());
    pages_.Painter().drawImage(at, tower);
    y = at.bottom() + 10;
    pages_.Text(QStringLiteral("The leaning tower of Pisa, in 1790"), PageFace(12, false, true), y,
                Qt::AlignHCenter);
    y += 60;
    pages_.Text(QStringLiteral("36 lessons in seven chapters, each with its figure and a summary "
                               "of its theory"),
                PageFace(13), y, Qt::AlignHCenter);
    pages_.Footer();
  }

  void Lesson(const LessonEntry& e, const TheoryPane& pane, const std::vector<QImage>& pictures,
              const QStringList& captions, bool opensChapter) {
    pages_.NewPage();
    double y = kMargin;
    const int chapter = chapterOf(e);
    // The second bookmark field is 0 for a chapter and 1 for a lesson. Positions go from 96-dpi
    // pixels to points: the chapter mark at y = 56 becomes 42, and its lesson mark follows below
    // the heading at y = 142, or 106.5.
    if (opensChapter) {
      marks_.push_back(
          {QString::fromLatin1(kChapters[chapter]), 0, pages_.PageIndex(), y * kPointsPerPixel});
      pages_.Text(QStringLiteral("Chapter %1").arg(chapter + 1), PageFace(14), y);
      y += 20;
      pages_.Text(QString::fromLatin1(kChapters[chapter]), PageFace(28, true), y);
      y += 42;
      pages_.Painter().fillRect(QRectF(kMargin, y, pages_.Width(), 1.5), Qt::black);
      y += 24;
    }
    marks_.push_back({QString::fromLatin1(e.caption), 1, pages_.PageIndex(), y * kPointsPerPixel});
    pages_.Lesson(e.number, QString::fromLatin1(e.caption), pictures, captions, pane.document(), y,
                  LessonPages::Overflow::NextPages);
  }

 private:
  LessonPages pages_;
  std::vector<Bookmark> marks_;
};

QByteArray compose(std::uint64_t seed, const HandoutProgress& progress, MomentDrawing drawing) {
  // The pictures first, lesson by lesson, each in a fresh course; the texts
  // from one more.
  const std::vector<Moment> list = Moments();
  // Indexed by lesson number minus one; a lesson with no drawable moment keeps empty lists.
  std::vector<std::vector<QImage>> pictures(kLessonCount);
  std::vector<QStringList> captions(kLessonCount);
  for (const LessonEntry& e : Lessons()) {
    if (progress) progress(e.number, kLessonCount, QString::fromLatin1(e.caption));
    // Every moment is checked for every lesson, and the matching ones keep the order Moments()
    // gives them.
    for (const Moment& m : list) {
      if (m.window != QLatin1String(e.window)) continue;
      QImage picture = momentPicture(m, seed, drawing);
      if (picture.isNull()) continue;
      pictures[e.number - 1].push_back(std::move(picture));
      captions[e.number - 1] << caption(m);
    }
  }

  // Reseeded so the texts' course starts from the same random state as each picture's course.
  SeedRandom(seed);
  Course course;
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  std::vector<Bookmark> marks;
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(QStringLiteral("Kavenor: a course on the mechanics of soils"));
    writer.setCreator(QStringLiteral("kavenor %1").arg(QLatin1String(KAVENOR_VERSION)));
    // At 96 dots per inch one painter unit is one layout pixel, which matches kPointsPerPixel.
    writer.setResolution(96);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    Composer composer(writer);
    composer.TitlePage();
    int chapter = -1;
    for (const LessonEntry& e : Lessons()) {
      composer.Lesson(e, *course.Lesson(e.number).RichEdit(), pictures[e.number - 1],
                      captions[e.number - 1], chapterOf(e) != chapter);
      chapter = chapterOf(e);
    }
    if (!composer.Finish()) throw StepFailure{QStringLiteral("the PDF could not be drawn")};
    marks = composer.Bookmarks();
  }
  if (!AppendOutline(pdf, marks))
    throw StepFailure{QStringLiteral("the PDF's outline could not be added")};
  return pdf;
}

}  // namespace

std::optional<QByteArray> HandoutPdf(std::uint64_t seed, QString* error,
                                     const HandoutProgress& progress, MomentDrawing drawing) {
  // Set to manual before any Course is built, and never set back here.
  LessonTimer::SetManual(true);
  try {
    return compose(seed, progress, drawing);
  } catch (const StepFailure& failure) {
    if (error) *error = failure.message;
    return std::nullopt;
  }
}

int WriteHandout(const QString& path, std::optional<std::uint64_t> seed) {
  // On a terminal, one line that tells how far the writing is; it is cleared
  // before anything else is said, and at the end.
  const bool terminal = isatty(STDERR_FILENO) == 1;
  int shownWidth = 0;
  const auto clearProgress = [&] {
    if (shownWidth == 0) return;
    // Overwrites the widest line shown with spaces and returns the cursor to the start.
    std::fprintf(stderr, "\r%*s\r", shownWidth, "");
    std::fflush(stderr);
    shownWidth = 0;
  };
  HandoutProgress progress;
  if (terminal) {
    progress = [&](int lesson, int lessons, const QString& caption) {
      const QByteArray line = QStringLiteral("kavenor: writing the handout: lesson %1 of %2, %3")
                                  .arg(lesson)
                                  .arg(lessons)
                                  .arg(caption)
                                  .toLocal8Bit();
      // Padded to the widest earlier line, so a short caption fully covers a longer one.
      std::fprintf(stderr, "\r%-*s", shownWidth, line.constData());
      std::fflush(stderr);
      shownWidth = std::max(shownWidth, static_cast<int>(line.size()));
    };
  }
  auto fail = [&](const QString& reason) {
    clearProgress();
    std::fprintf(stderr, "kavenor: cannot write the handout to %s: %s\n", qPrintable(path),
                 qPrintable(reason));
    // Exit status 2, the same as for a bad command line.
    return 2;
  };
  const QFileInfo info(path);
  if (info.isDir()) return fail(QStringLiteral("it is a folder"));
  // A device or a pipe cannot be replaced: it is written in place. A file is
  // written beside its place first, and takes it only when complete; the
  // place is claimed before the long drawing, so a path that cannot be
  // written fails at once.
  const bool device = info.exists() && !info.isFile();
  std::unique_ptr<QFileDevice> out;
  if (device) {
    out = std::make_unique<QFile>(path);
    if (!out->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(out->errorString());
  } else {
    auto file = std::make_unique<QSaveFile>(path);
    // Without the fallback, a file that cannot be created beside the destination makes open fail,
    // instead of the destination being written in place.
    file->setDirectWriteFallback(false);
    if (!file->open(QIODevice::WriteOnly)) return fail(file->errorString());
    out = std::move(file);
  }
  QString error;
  const std::optional<QByteArray> pdf =
      HandoutPdf(seed ? *seed : QRandomGenerator::system()->generate64(), &error, progress);
  clearProgress();
  if (!pdf) {
    // Cancelling discards the temporary file and leaves any existing destination untouched.
    if (auto* file = dynamic_cast<QSaveFile*>(out.get())) file->cancelWriting();
    return fail(error);
  }
  // A short write counts as a failure, just like a write error.
  if (out->write(*pdf) != pdf->size() || !out->flush()) {
    const QString reason = out->errorString();
    if (auto* file = dynamic_cast<QSaveFile*>(out.get())) file->cancelWriting();
    return fail(reason);
  }
  if (auto* file = dynamic_cast<QSaveFile*>(out.get())) {
    // A regular file's destination changes only when commit succeeds.
    if (!file->commit()) return fail(file->errorString());
  } else {
    out->close();
  }
  return 0;
}

}  // namespace kavenor
