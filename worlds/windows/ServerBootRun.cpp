/*
 * Boots the server program on a throwaway copy of its lib folder, with the builder's world and the
 * text of open documents put in, and turns the output into findings. start builds the copy and
 * launches the process without waiting. done runs when the process ends or cannot launch, reads
 * the output against the copied world, sets the findings and summary, then deletes the copy and
 * emits finished.
 */
#include "worlds/windows/ServerBootRun.h"

#include "toolkit/Paths.h"
#include "worlds/checks/ServerLog.h"
#include "worlds/checks/World.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace zw {
namespace {

namespace fs = std::filesystem;

// `path` within `folder`, relative to it; empty when it lies elsewhere.
fs::path Within(const fs::path& path, const fs::path& folder) {
    // Both sides are made canonical first, so links and ".." in either spelling do not matter.
    // With folder /w, /w/wld/30.wld gives wld/30.wld, while /x/30.wld gives ../x/30.wld and counts
    // as outside.
    std::error_code ec;
    const fs::path relative =
        fs::weakly_canonical(path, ec).lexically_relative(fs::weakly_canonical(folder, ec));
    return relative.empty() || *relative.begin() == ".." ? fs::path() : relative;
}

} // namespace

ServerBootRun::ServerBootRun(QObject* parent) : QObject(parent) {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    connect(&process_, &QProcess::finished, this, &ServerBootRun::done);
    // A program that fails to launch emits no finished signal, so done is called by hand. Other
    // errors are left alone: a crash also emits finished, and done would run twice.
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            done(-1, QProcess::CrashExit);
        }
    });
}

ServerBootRun::~ServerBootRun() {
    if (running()) {
        process_.kill();
        process_.waitForFinished();
    }
}

QString ServerBootRun::ProgramOf(const QString& server) {
    const QFileInfo program(QDir(server).filePath(QStringLiteral("bin/circle")));
    return program.isFile() && program.isExecutable() ? program.absoluteFilePath() : QString();
}

// An Error means nothing was launched and finished will not follow. Done means only that the
// launch was asked for; its failure arrives later through finished and the summary.
Status ServerBootRun::start(const QString& server, const QString& world,
                            const std::vector<std::pair<std::string, std::string>>& documents) {
    const QString program = ProgramOf(server);
    if (program.isEmpty()) {
        return Error{ToFsPath(server), 0, "the folder holds no server program bin/circle"};
    }
    const fs::path lib = fs::path(ToFsPath(server)) / "lib";
    if (!fs::is_directory(lib)) {
        return Error{ToFsPath(server), 0, "the folder holds no lib folder"};
    }
    scratch_ = std::make_unique<QTemporaryDir>();
    if (!scratch_->isValid()) {
        return Error{"", 0,
                     "cannot make a scratch folder: " + scratch_->errorString().toStdString()};
    }
    const fs::path copy = fs::path(ToFsPath(scratch_->path())) / "lib";
    std::error_code ec;
    fs::create_directories(copy, ec);
    // The server's lib as it is, but for the world, which is the builder's.
    for (const fs::directory_entry& entry : fs::directory_iterator(lib, ec)) {
        // The server's own world is skipped because the builder's is copied to that name below,
        // and fs::copy without an overwrite option fails on a file that exists.
        if (entry.path().filename() != "world") {
            fs::copy(entry.path(), copy / entry.path().filename(), fs::copy_options::recursive, ec);
        }
        if (ec) {
            return Error{entry.path().string(), 0, "cannot copy: " + ec.message()};
        }
    }
    fs::copy(ToFsPath(world), copy / "world", fs::copy_options::recursive, ec);
    if (ec) {
        return Error{ToFsPath(world), 0, "cannot copy the world: " + ec.message()};
    }
    for (const auto& [path, text] : documents) {
        const fs::path relative = Within(path, ToFsPath(world));
        if (relative.empty()) {
            continue; // of another world
        }
        std::ofstream out(copy / "world" / relative, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing here brings out a failed open as well as a failed write, which the destructor
        // would swallow.
        if (!out.flush()) {
            return Error{path, 0, "cannot put the open document in the scratch copy"};
        }
    }
    world_ = world;
    findings_.clear();
    summary_.clear();
    process_.setWorkingDirectory(server);
    process_.start(program,
                   {QStringLiteral("-c"), QStringLiteral("-d"), FromFsPath(copy.string())});
    return Done{};
}

void ServerBootRun::done(int status, QProcess::ExitStatus how) {
    const std::string output = process_.readAll().toStdString();
    const fs::path copy = fs::path(ToFsPath(scratch_->path())) / "lib" / "world";
    // The records' lines as booted: the world with the open documents in place.
    const Result<World> booted = ReadWorld(copy.string());
    findings_ = ServerLogFindings(output, booted ? booted.value() : World{});
    // Names are relative to the world, so wld/30.wld is pointed at the builder's file, not at the
    // copy about to be deleted.
    for (Finding& finding : findings_) {
        if (!finding.name.empty()) {
            finding.file = (fs::path(ToFsPath(world_)) / finding.name).string();
        }
    }
    const int syserrs = static_cast<int>(findings_.size());
    // CrashExit with -1 is the pair the launch failure handler passes.
    if (how == QProcess::CrashExit && status == -1) {
        summary_ = QStringLiteral("The server could not be started: ") + process_.errorString();
    } else if (how == QProcess::CrashExit) {
        summary_ = QStringLiteral("The server crashed after %1 SYSERR lines").arg(syserrs);
    } else if (syserrs == 0 && status == 0) {
        summary_ = QStringLiteral("Booted with no SYSERR");
    } else {
        summary_ = QStringLiteral("%1 SYSERR %2; the server exited with status %3")
                       .arg(syserrs)
                       .arg(syserrs == 1 ? QStringLiteral("line") : QStringLiteral("lines"))
                       .arg(status);
    }
    // Reset comes before the signal, so a slot that calls start again does not lose its new
    // scratch folder.
    scratch_.reset();
    emit finished();
}

} // namespace zw
