#pragma once

// tbaMUD's stock world files in the UI tests, and how a saved file differs from one.

#include <QFile>
#include <QString>
#include <QtGlobal>
#include <string>
#include <utility>
#include <vector>

namespace zw::test {

// tbaMUD's stock file `kind`/`zone`.`kind`, or "" (the test then skips).
inline QString StockTbaFile(const char* kind, int zone = 30) {
    const QString world = qEnvironmentVariable("ZW_TBA_WORLD_DIR");
    const QString file =
        world + QStringLiteral("/%1/%2.%1").arg(QString::fromLatin1(kind)).arg(zone);
    return !world.isEmpty() && QFile::exists(file) ? file : QString();
}

// Copies tbaMUD's stock `kind`/`zone`.`kind` over `to` and makes it writable.
inline bool CopyStock(const char* kind, const QString& to, int zone = 30) {
    const QString stock = StockTbaFile(kind, zone);
    if (QFile::exists(to)) {
        QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(to);
    }
    if (stock.isEmpty() || !QFile::copy(stock, to)) {
        return false;
    }
    QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

// The lines of a text, each with its line break.
inline std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t nl = text.find('\n', from);
        nl = nl == std::string::npos ? text.size() : nl + 1;
        lines.push_back(text.substr(from, nl - from));
        from = nl;
    }
    return lines;
}

// The numbers of the lines in which two texts differ; -1 when their line counts differ.
inline std::vector<int> DifferingLines(const std::string& a, const std::string& b) {
    const std::vector<std::string> left = LinesOf(a);
    const std::vector<std::string> right = LinesOf(b);
    if (left.size() != right.size()) {
        return {-1};
    }
    std::vector<int> differ;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (left[i] != right[i]) {
            differ.push_back(static_cast<int>(i) + 1);
        }
    }
    return differ;
}

} // namespace zw::test
