/*
 * Turns a CommissionReport into HTML and, from that one text, into the bytes of an HTML file or a
 * PDF document, and saves either. Writer composes the page from sections in a fixed order,
 * escaping the plain text of the report before joining it to the markup. The two outputs differ in
 * how they reach the trends picture: through a data: URL in the HTML file, or as a resource of the
 * QTextDocument that prints the PDF. saveCommissionReport() picks the form by the file name,
 * writes the bytes and returns their hash and size.
 */
#include "app/commissionreport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include "app/fieldnames.h"
#include "device/fileio.h"
#include "protocol/audit.h"
#include "protocol/confighash.h"
#include "protocol/profileapply.h"

namespace {

// Apply it once to plain text: a name such as A&B would show its escape code if it went through
// twice.
QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Decodes the bytes as UTF-8 before escaping; invalid sequences come out as replacement
// characters.
QString escaped(const QByteArray& bytes) {
    return QString::fromUtf8(bytes).toHtmlEscaped();
}

// Builds the report's HTML section by section. The helpers differ in what they take: row() wants
// its value, and table() its rows, as finished markup, while shown() takes plain text and returns
// it escaped.
class Writer {
    Q_DECLARE_TR_FUNCTIONS(CommissionReport)

  public:
    explicit Writer(const CommissionReport& report) : r_(report) {}

    QString html(const QString& trendsSource) const {
        QString h;
        // The % of the image width in the style sheet stays as it is because no digit follows it;
        // arg() would take a % with a digit for a place to fill.
        h += QStringLiteral(
                 "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                 "<title>%1</title><style>"
                 "body { font-family: sans-serif; font-size: 9pt; }"
                 "h1 { font-size: 16pt; } h2 { font-size: 12pt; margin-top: 14px; }"
                 "table { border-collapse: collapse; }"
                 "th { text-align: left; background-color: #e8e8e8; }"
                 "td, th { padding: 2px 4px; vertical-align: top; }"
                 ".hash { font-family: monospace; font-size: 8pt; }"
                 ".why { font-style: italic; }"
                 ".small { font-size: 8pt; }"
                 "img { max-width: 100%; }"
                 "</style></head><body>\n")
                 .arg(escaped(title()));
        h += QStringLiteral("<h1>%1</h1>\n").arg(escaped(title()));
        h += people();
        h += device();
        h += configuration();
        h += test();
        h += readings();
        if (!r_.trendsPng.isEmpty())
            h += QStringLiteral("<h2>%1</h2>\n<p><img src=\"%2\" width=\"500\"></p>\n")
                     .arg(escaped(tr("Trends over the test")), trendsSource.toHtmlEscaped());
        h += signatures();
        h += QStringLiteral("</body></html>\n");
        return h;
    }

    // Plain text, not HTML: html() escapes it for the page, and commissionReportPdf() sets it
    // unescaped as the document's title.
    QString title() const {
        //: The title of the report; %1 is the device's name.
        return r_.tested ? tr("Commissioning report: %1").arg(deviceName())
                         //: The title of the report made without a test; %1 is the device's name.
                         : tr("Device report: %1").arg(deviceName());
    }

  private:
    // A name of only spaces is trimmed to nothing and so also counts as unnamed.
    QString deviceName() const {
        const QString name = QString::fromUtf8(r_.identity.name).trimmed();
        return name.isEmpty() ? tr("unnamed device") : name;
    }

    // An invalid time gives an empty text, so a date that was not set leaves its cell blank.
    static QString when(const QDateTime& time) {
        return time.isValid() ? QLocale().toString(time, QLocale::ShortFormat) : QString();
    }

    // Only the label is escaped here. The value goes in as markup, so callers pass it through
    // shown() or escaped() first.
    static QString row(const QString& label, const QString& value) {
        return QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(escaped(label), value);
    }

    // The rows are joined with + and do not go through arg(), so a % in a value or a column width
    // stays untouched.
    static QString table(const QString& rows) {
        return QStringLiteral(
                   "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                   "width=\"100%\">\n") +
               rows + QStringLiteral("</table>\n");
    }

    static QString shown(const QString& text) {
        //: In place of a value that is empty.
        return text.isEmpty() ? escaped(tr("(empty)")) : escaped(text);
    }

    QString people() const {
        QString rows;
        rows += row(tr("Site"), shown(r_.site));
        rows += row(tr("Customer"), shown(r_.customer));
        rows += row(tr("Installer"), shown(r_.installer));
        rows += row(tr("Date and time"), escaped(when(r_.made)));
        return table(rows);
    }

    QString device() const {
        QString rows;
        rows += row(tr("Device name"), shown(QString::fromUtf8(r_.identity.name).trimmed()));
        rows += row(tr("Firmware"), shown(QString::fromUtf8(r_.identity.version).trimmed()));
        rows += row(tr("Port"), shown(r_.identity.port));
        rows += row(tr("USB serial number"), r_.identity.usbSerial.isEmpty()
                                                 ? escaped(tr("none"))
                                                 : escaped(r_.identity.usbSerial));
        return QStringLiteral("<h2>%1</h2>\n").arg(escaped(tr("Device"))) + table(rows);
    }

    QString configuration() const {
        QString h = QStringLiteral("<h2>%1</h2>\n").arg(escaped(tr("Configuration")));
        // Without a configuration the section ends here, and configurationProblems is not listed
        // either.
        if (!r_.configuration) {
            h += QStringLiteral("<p>%1</p>\n")
                     .arg(escaped(tr("The device's configuration could not be read.")));
            return h;
        }
        const protocol::Profile& p = *r_.configuration;
        //: %1 is the configuration's SHA-256 (64 hex digits).
        h += QStringLiteral("<p>%1 <span class=\"hash\">%2</span><br>%3</p>\n")
                 .arg(escaped(tr("Configuration SHA-256:")),
                      escaped(protocol::configurationSha256(p)),
                      escaped(tr("Taken over the settings and the phone numbers, without the "
                                 "secrets and the time they were read: the same as "
                                 "velkortools --read-config prints and the audit log holds.")));
        if (p.readAt.isValid())
            //: %1 is a date and time.
            h += QStringLiteral("<p>%1</p>\n").arg(escaped(tr("Read at %1.").arg(when(p.readAt))));
        QString rows = QStringLiteral("<tr><th>%1</th><th>%2</th></tr>\n")
                           .arg(escaped(tr("Setting")), escaped(tr("Value")));
        for (const protocol::ProfileItem& item : protocol::profileItems(p, p)) {
            // A secret shows only whether it holds something, so a missing one and an empty one
            // both read as not set. Another field reads as not read when it has no value, while an
            // empty value reaches shown() below and gets the text for empty.
            const std::optional<QByteArray> value = protocol::itemValue(p, item);
            QString text;
            if (protocol::isSecretItem(item))
                //: A secret (the code, the PIN, the GPRS password) is never shown.
                text = value && !value->isEmpty() ? tr("set") : tr("not set");
            else if (!value)
                //: A field the device's configuration does not hold.
                text = tr("not read");
            else
                text = QString::fromUtf8(*value);
            rows += QStringLiteral("<tr><td width=\"62%\">%1</td><td>%2</td></tr>\n")
                        .arg(escaped(fieldDisplayName(item)), shown(text));
        }
        h += QStringLiteral("<div class=\"small\">") + table(rows) + QStringLiteral("</div>");
        for (const QString& problem : r_.configurationProblems)
            h += QStringLiteral("<p class=\"why\">%1</p>\n").arg(escaped(problem));
        return h;
    }

    // Without a test the steps and the start and end times are not looked at, so they may stay
    // unset.
    QString test() const {
        if (!r_.tested)
            return QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n")
                .arg(escaped(tr("Test")),
                     escaped(tr("No test was run: this report holds the configuration and the "
                                "readings only.")));
        const Commissioning::Counts counts = Commissioning::countsOf(r_.steps);
        QString h = QStringLiteral("<h2>%1</h2>\n").arg(escaped(tr("Test")));
        //: %1 and %2 are dates and times.
        h += QStringLiteral("<p>%1</p>\n")
                 .arg(escaped(tr("From %1 to %2.").arg(when(r_.testStarted), when(r_.testEnded))));
        h += QStringLiteral("<p><b>%1</b></p>\n").arg(escaped(Commissioning::summary(counts)));
        // Six columns whose widths add up to 100% (4, 22, 13, 11, 30 and 20). The # is written
        // into the text, so five headings are filled in; the cells of each row below must keep
        // this order.
        QString rows = QStringLiteral(
                           "<tr><th width=\"4%\">#</th><th width=\"22%\">%1</th>"
                           "<th width=\"13%\">%2</th><th width=\"11%\">%3</th>"
                           "<th width=\"30%\">%4</th><th width=\"20%\">%5</th>"
                           "</tr>\n")
                           .arg(escaped(tr("Step")), escaped(tr("Result")), escaped(tr("Time")),
                                escaped(tr("Values")), escaped(tr("Note")));
        for (int i = 0; i < r_.steps.size(); ++i) {
            const Commissioning::Step& s = r_.steps[i];
            // The reason shares this cell with the values, and the line break goes in only when
            // there are values before it. The string is markup from here on and must not be
            // escaped again.
            QString values = escaped(s.values);
            if (!s.reason.isEmpty())
                values += (values.isEmpty() ? QString() : QStringLiteral("<br>")) +
                          QStringLiteral("<span class=\"why\">%1</span>").arg(escaped(s.reason));
            const QString result = Commissioning::resultName(s.result);
            // The number goes in first, as %1. The five texts then go in through one arg() call,
            // which fills %2 to %6 in a single pass, so a % with a digit in a note or value is not
            // taken for a place to fill. A chain of single calls would lose this.
            rows += QStringLiteral(
                        "<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td>"
                        "<td>%6</td></tr>\n")
                        .arg(i + 1)
                        .arg(escaped(Commissioning::stepName(s)),
                             s.result == Commissioning::Result::Failed
                                 ? QStringLiteral("<b>%1</b>").arg(escaped(result))
                                 : escaped(result),
                             escaped(s.time.isValid() ? s.time.toString(QStringLiteral("HH:mm:ss"))
                                                      : QString()),
                             values, escaped(s.note));
        }
        return h + QStringLiteral("<div class=\"small\">") + table(rows) + QStringLiteral("</div>");
    }

    QString readings() const {
        QString h = QStringLiteral("<h2>%1</h2>\n").arg(escaped(tr("Readings")));
        if (!r_.readings) {
            h += QStringLiteral("<p>%1</p>\n").arg(escaped(tr("The readings could not be read.")));
            return h;
        }
        if (r_.readingsAt.isValid())
            h += QStringLiteral("<p>%1</p>\n")
                     .arg(escaped(tr("Read at %1.").arg(when(r_.readingsAt))));
        // Two readings a row: name, value, name, value.
        QString rows;
        // Values and names are read with the same index, so the report's readings must be in the
        // order of kReadingFields.
        const auto& values = *r_.readings;
        // Rounded up so that an odd count still fits: with 7 fields half would be 4, the rows
        // would pair 0 with 4, 1 with 5 and 2 with 6, and the last would hold 3 alone. The
        // readings thus run down the left side, then down the right.
        constexpr int half = (protocol::kReadingsFieldCount + 1) / 2;
        for (int i = 0; i < half; ++i) {
            rows += QStringLiteral("<tr>");
            for (const int k : {i, i + half}) {
                // With an odd count the last row has no reading on the right; two empty cells keep
                // it at four columns.
                if (k >= protocol::kReadingsFieldCount) {
                    rows += QStringLiteral("<td></td><td></td>");
                    continue;
                }
                const protocol::ReadingField& f = protocol::kReadingFields[size_t(k)];
                // The name is looked up in the TrendSeries context, not in this class's own;
                // without a translation there it appears as the source text.
                rows += QStringLiteral("<td width=\"25%\">%1</td><td width=\"25%\">%2</td>")
                            .arg(escaped(QCoreApplication::translate("TrendSeries", f.name)),
                                 escaped(values[size_t(k)]));
            }
            rows += QStringLiteral("</tr>\n");
        }
        return h + QStringLiteral("<div class=\"small\">") + table(rows) + QStringLiteral("</div>");
    }

    QString signatures() const {
        QString h = QStringLiteral("<h2>%1</h2>\n").arg(escaped(tr("Signatures")));
        // Drawn both under the name and under the date label, so the two places to fill in have
        // the same length.
        const QString line = QStringLiteral("______________________________");
        QString rows;
        for (const auto& [who, name] :
             {std::pair{tr("Installer"), r_.installer}, std::pair{tr("Customer"), r_.customer}}) {
            rows += QStringLiteral(
                        "<tr><td width=\"20%\">%1</td><td width=\"40%\">%2<br><br>%3</td>"
                        "<td width=\"40%\">%4<br><br>%3</td></tr>\n")
                        .arg(escaped(who),
                             escaped(name.isEmpty() ? QString() : name + QLatin1Char(' ')), line)
                        .arg(escaped(tr("Date and signature")));
        }
        return h + QStringLiteral("<table cellspacing=\"0\" cellpadding=\"6\" width=\"100%\">\n") +
               rows + QStringLiteral("</table>\n");
    }

    // A reference, not a copy: the report must outlive the Writer. The functions below use their
    // Writer only within their own call.
    const CommissionReport& r_;
};

}  // namespace

// A null image gives empty bytes, which html() takes to mean that there is no picture, leaving out
// the heading as well.
QByteArray commissionTrendsPng(const QImage& image) {
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString commissionReportHtml(const CommissionReport& report, const QString& trendsSource) {
    return Writer(report).html(trendsSource);
}

// The picture travels inside the page as base64, so the file needs no other beside it. The text is
// encoded as UTF-8 to agree with the charset declared in the page's head.
QByteArray commissionReportHtmlFile(const CommissionReport& report) {
    const QString source = report.trendsPng.isEmpty()
                               ? QString()
                               : QStringLiteral("data:image/png;base64,") +
                                     QString::fromLatin1(report.trendsPng.toBase64());
    return commissionReportHtml(report, source).toUtf8();
}

// Lays out the same HTML in a QTextDocument and prints it into memory. The page layout and the
// resolution are set before print(), which divides the text into pages by them.
QByteArray commissionReportPdf(const CommissionReport& report) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    // Dots per inch: the 15 mm margins leave 180 by 267 mm of an A4 page, which is about 1063 by
    // 1577 dots.
    writer.setResolution(150);
    const Writer text(report);
    writer.setTitle(text.title());
    writer.setCreator(QStringLiteral("VelkorTools"));

    QTextDocument document;
    // Letters stand alone, without ligatures ("fi" as one glyph): the text of the PDF is found
    // and copied as it reads.
    QFont font = document.defaultFont();
    // A letter spacing other than zero makes Qt shape text without ligatures; a tenth of a pixel
    // is enough for that and hardly shows.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    document.setDefaultFont(font);
    // Serves only as a key: the image is registered under this URL and html() gets the same one
    // for its src, so the two must stay equal.
    const QUrl trends(QStringLiteral("velkor:trends.png"));
    if (!report.trendsPng.isEmpty())
        document.addResource(QTextDocument::ImageResource, trends,
                             QImage::fromData(report.trendsPng, "PNG"));
    document.setHtml(text.html(trends.toString()));
    // print() runs its own painter to the end, so `bytes` holds the whole PDF when it returns.
    document.print(&writer);
    return bytes;
}

ReportSave saveCommissionReport(const QString& path, const CommissionReport& report) {
    // Takes what follows the last dot, in lower case: report.v2.HTM is written as HTML, while
    // report.txt or a name without a dot is written as PDF.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool html = suffix == QLatin1String("html") || suffix == QLatin1String("htm");
    const QByteArray bytes = html ? commissionReportHtmlFile(report) : commissionReportPdf(report);
    ReportSave out;
    const fileio::Save saved = fileio::saveFile(path, bytes);
    // On failure only the reason is filled in: sha256 stays empty and size stays 0.
    if (!saved.ok()) {
        out.error = saved.reason;
        return out;
    }
    // Hash and size are taken from the bytes given to saveFile(), not read back from the disk.
    out.sha256 = protocol::sha256Hex(bytes);
    out.size = bytes.size();
    return out;
}
