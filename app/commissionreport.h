#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "device/commissioning.h"
#include "device/devicestate.h"
#include "protocol/profile.h"
#include "protocol/readings.h"

// The report of a commissioning for the customer, in the user's language: the site, the customer
// and the installer, the device, its configuration as the pages name it (secrets only as set or
// not set) with the configuration's SHA-256, every step of the test with its result and a
// summary line, the readings and a picture of the trends over the test, and lines to sign.
struct CommissionReport {
    QString site, customer, installer;
    QDateTime made;
    DeviceState::Identity identity;
    std::optional<protocol::Profile> configuration;  // nothing when it could not be read
    QStringList configurationProblems;               // fields that could not be taken over
    bool tested = false;                             // a test ran: its steps follow
    QList<Commissioning::Step> steps;
    QDateTime testStarted, testEnded;
    std::optional<std::array<QByteArray, protocol::kReadingsFieldCount>> readings;
    QDateTime readingsAt;
    // The picture as PNG, so that the report's data holds nothing of the drawing libraries that
    // the command line does without; empty: no picture.
    QByteArray trendsPng;
};

class QImage;
// `image` as PNG, for CommissionReport::trendsPng.
QByteArray commissionTrendsPng(const QImage& image);

// The report as HTML; the picture of the trends is at `trendsSource` (a name the document
// resolves, or a data: URL).
QString commissionReportHtml(const CommissionReport& report, const QString& trendsSource);

// The report as a page of its own: HTML with the picture inside it.
QByteArray commissionReportHtmlFile(const CommissionReport& report);
// The report as a PDF document (A4).
QByteArray commissionReportPdf(const CommissionReport& report);

struct ReportSave {
    QString error;   // why it was not written; empty when it was
    QString sha256;  // of the file written
    qint64 size = 0;
};
// Writes the report to `path`, as HTML when its name ends in .html or .htm, else as PDF: whole
// or not at all.
ReportSave saveCommissionReport(const QString& path, const CommissionReport& report);
