#pragma once

#include "core/Result.h"
#include "worlds/checks/WorldChecks.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QTemporaryDir;

namespace zw {

// A boot of a world in the builder's own server, in the background: the server's program
// (bin/circle in the server's folder) in its syntax-check mode ("-c -d LIB"), which boots
// the whole world and exits. LIB is a scratch copy made for the run: the server's lib
// folder less its world, with the world folder as its world and the text of the open
// documents in place of their files; it is removed once the server exited. Neither the
// server's own folders nor the world's files are touched.
class ServerBootRun : public QObject {
    Q_OBJECT
public:
    explicit ServerBootRun(QObject* parent = nullptr);
    ~ServerBootRun() override; // stops a server still running

    // The server's program in `server`, or "" when there is none to run.
    static QString ProgramOf(const QString& server);

    // Starts the boot of `world` in the server of `server`, `documents` (a path and its
    // text) put in place of their files within the world; fails, saying why, when the
    // scratch copy cannot be made or the program cannot be started.
    Status start(const QString& server, const QString& world,
                 const std::vector<std::pair<std::string, std::string>>& documents);
    bool running() const { return process_.state() != QProcess::NotRunning; }

    // Once finished: a finding for each SYSERR line the server logged (ServerLogFindings,
    // at the builder's files), and what the run came to ("Booted with no SYSERR"; "2
    // SYSERR lines; the server exited with status 1").
    const std::vector<Finding>& findings() const { return findings_; }
    const QString& summary() const { return summary_; }

signals:
    void finished();

private:
    void done(int status, QProcess::ExitStatus how);

    QProcess process_;
    std::unique_ptr<QTemporaryDir> scratch_;
    QString world_;
    std::vector<Finding> findings_;
    QString summary_;
};

} // namespace zw
