// Whole files on disk: what is read (regular files only, up to the size limit), the stamp
// that tells whether a file changed since, and the atomic write with what it keeps (links,
// permissions, owner) and what it refuses (read-only files), leaving nothing behind.

#include "CoreTestSupport.h"
#include "core/AtomicWrite.h"
#include "core/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using zw::test::ReadBytes;

// A read that would wait on a FIFO or a device ends the test program instead of hanging.
class Deadline {
public:
    // SIGALRM ends the process by default, and the destructor cancels the timer. A process has a
    // single alarm, so two of these must not overlap: the second would replace the first, and the
    // one destroyed first would cancel both.
    explicit Deadline(unsigned seconds) { ::alarm(seconds); }
    ~Deadline() { ::alarm(0); }
};

// Uses lstat, so a symbolic link is described itself and not its target. When the call fails the
// test is marked failed and the zeroed structure is returned.
struct stat StatOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

namespace fs = std::filesystem;

// Gives each test an empty folder of its own. Tests compare the folder's whole listing after a
// write, so a temporary file left behind makes them fail.
class FileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("zw-file-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run that was cut short may have left under the same name; a
        // missing folder is no error here.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) {
            names.push_back(e.path().filename().string());
        }
        // A directory iterator promises no order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST_F(FileOnDisk, ReplacesTheOldFileAndLeavesNoTemporaryFile) {
    const fs::path file = dir_ / "30.wld";
    std::ofstream(file) << "old";
    // The explicit length 5 carries the zero byte and the 0xff after it; built from a plain C
    // string, the text would end after "new".
    const auto status = zw::WriteFileAtomically(file.string(), std::string("new\0\xff", 5));
    ASSERT_TRUE(status.ok()) << zw::FormatError(status.error());
    EXPECT_EQ(zw::test::ReadBytes(file), std::string("new\0\xff", 5));
    EXPECT_EQ(Entries(), std::vector<std::string>{"30.wld"});
}

// The folder is flushed after the rename: when that fails the file is replaced all the
// same, and the caller that asks for the reason gets the write done.
TEST_F(FileOnDisk, AFolderNotFlushedAfterTheRenameLeavesTheFileReplaced) {
    // The replaced flush function is shared by the whole process. Restoring it in the destructor
    // keeps a failed ASSERT, which returns early, from leaving the failure in place for later
    // tests.
    struct FlushFails {
        FlushFails() {
            zw::SetFolderSyncForTesting([](const std::string&) { return EIO; });
        }
        ~FlushFails() { zw::SetFolderSyncForTesting(nullptr); }
    };
    const fs::path file = dir_ / "30.wld";
    std::ofstream(file) << "old";
    const std::string reason =
        "30.wld: the file was replaced, but its folder could not be flushed to disk: " +
        std::string(std::strerror(EIO));
    {
        const FlushFails failing;
        // With a third argument, a failed folder flush still gives an ok status and the reason
        // goes into that error. Without it, the same failure is returned as the status, although
        // the new bytes are in place in both cases.
        zw::Error unconfirmed;
        const auto noted = zw::WriteFileAtomically(file.string(), "new", &unconfirmed);
        ASSERT_TRUE(noted.ok()) << zw::FormatError(noted.error());
        EXPECT_EQ(zw::FormatError(unconfirmed), reason);
        EXPECT_EQ(ReadBytes(file), "new");

        const auto refused = zw::WriteFileAtomically(file.string(), "newer");
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(zw::FormatError(refused.error()), reason);
        EXPECT_EQ(ReadBytes(file), "newer");
    }
    // The block above has ended and the real flush is back, so the error passed in must stay
    // empty.
    zw::Error none;
    ASSERT_TRUE(zw::WriteFileAtomically(file.string(), "newest", &none).ok());
    EXPECT_TRUE(none.message.empty()) << none.message;
    EXPECT_EQ(ReadBytes(file), "newest");
    EXPECT_EQ(Entries(), std::vector<std::string>{"30.wld"});
}

TEST_F(FileOnDisk, MissingDirectoryNamesTheFileAndTheReason) {
    // The writer does not create missing folders. The message names just the last part of the
    // path, with the system's reason after it.
    const fs::path file = dir_ / "no-such-dir" / "30.wld";
    const auto status = zw::WriteFileAtomically(file.string(), "new");
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(zw::FormatError(status.error()),
              "30.wld: cannot write the file: No such file or directory");
}

TEST_F(FileOnDisk, DirectoryInPlaceOfTheFileIsLeftAndTheTemporaryFileRemoved) {
    const fs::path file = dir_ / "30.wld";
    fs::create_directory(file);
    // The folder is not empty, so the test can also see that its contents survive the refused
    // write.
    std::ofstream(file / "inside") << "old";
    const auto status = zw::WriteFileAtomically(file.string(), "new");
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().file, "30.wld");
    EXPECT_EQ(status.error().line, 0);
    // rfind with position 0 tests for a prefix. What follows is the system's own wording, which is
    // left unchecked.
    EXPECT_EQ(status.error().message.rfind("cannot replace the file: ", 0), 0u)
        << status.error().message;
    EXPECT_EQ(zw::test::ReadBytes(file / "inside"), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"30.wld"});
}

TEST_F(FileOnDisk, ReadWholeFileNamesTheFileAndTheReason) {
    const auto missing = zw::ReadWholeFile((dir_ / "31.wld").string());
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(zw::FormatError(missing.error()),
              "31.wld: cannot open the file: No such file or directory");
    // A folder can be opened for reading on Linux, so it is the check of the file's type that
    // gives this clear message.
    const auto isDir = zw::ReadWholeFile(dir_.string());
    ASSERT_FALSE(isDir.ok());
    EXPECT_EQ(zw::FormatError(isDir.error()),
              dir_.filename().string() +
                  ": cannot read the file: it is a folder, not a regular file; only regular "
                  "files are read");

    const fs::path file = dir_ / "30.wld";
    // The carriage return and the zero byte must come back as they are: reading neither converts
    // line ends nor stops at a zero.
    std::ofstream(file, std::ios::binary) << std::string("a\r\n\0b", 5);
    const auto read = zw::ReadWholeFile(file.string());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), std::string("a\r\n\0b", 5));
}

// ---------------------------------------------------------------------------------------
// Reading: regular files only, up to the limit

struct NotRegularCase {
    const char* name;
    std::function<void(const fs::path&)> make; // makes 30.wld
    const char* what;                          // what the message says the name is
};

TEST_F(FileOnDisk, OnlyRegularFilesAreReadTheOthersAreRefusedAtOnce) {
    // Reading a FIFO could wait for a writer forever, /dev/zero never ends, and /dev/null would
    // pass for an empty file. Links are judged by what they lead to, so the message describes the
    // target.
    const NotRegularCase cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "a FIFO (named pipe)"},
        {"a link to a FIFO",
         [](const fs::path& p) {
             // The link's relative target is looked up from the folder that holds the link, so the
             // pipe is made beside it.
             ASSERT_EQ(::mkfifo((p.parent_path() / "pipe").c_str(), 0644), 0);
             fs::create_symlink("pipe", p);
         },
         "a FIFO (named pipe)"},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "a device"},
        {"a link to /dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
         "a device"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "a folder"},
    };
    const fs::path file = dir_ / "30.wld";
    for (const NotRegularCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a link does not touch its target, so /dev/zero and /dev/null are left alone.
        // The old pipe has to go too, because mkfifo fails on a name that exists.
        fs::remove_all(file);
        fs::remove_all(dir_ / "pipe");
        c.make(file);
        // Started anew for each case, and cancelled at the end of the loop body before the next
        // one begins.
        const Deadline deadline(10);
        // Both ways of reading must refuse with the same message.
        for (const auto& error : {zw::ReadWholeFile(file.string()).error(),
                                  zw::ReadFileWithStamp(file.string()).error()}) {
            EXPECT_EQ(zw::FormatError(error), std::string("30.wld: cannot read the file: it is ") +
                                                  c.what +
                                                  ", not a regular file; only regular files are "
                                                  "read");
        }
    }
    // A link to a regular file is read through.
    fs::remove_all(file);
    std::ofstream(dir_ / "real.wld") << "$\n";
    fs::create_symlink("real.wld", file);
    const auto read = zw::ReadWholeFile(file.string());
    ASSERT_TRUE(read.ok()) << zw::FormatError(read.error());
    EXPECT_EQ(read.value(), "$\n");
}

TEST_F(FileOnDisk, AFileOverTheLimitIsRefusedWithItsSize) {
    const fs::path file = dir_ / "30.wld";
    std::ofstream(file) << "";
    // The limit is inclusive: 64 * 1024 * 1024 = 67,108,864 bytes are still read, and one byte
    // more is refused.
    fs::resize_file(file, zw::MaxFileBytes); // sparse: no disk space taken
    const auto atLimit = zw::ReadWholeFile(file.string());
    ASSERT_TRUE(atLimit.ok()) << zw::FormatError(atLimit.error());
    EXPECT_EQ(atLimit.value().size(), zw::MaxFileBytes);

    fs::resize_file(file, zw::MaxFileBytes + 1);
    const auto over = zw::ReadWholeFile(file.string());
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(zw::FormatError(over.error()),
              "30.wld: cannot read the file: it holds 67108865 bytes, more than the 64 MB "
              "(67108864 bytes) a file may hold");
}

// ---------------------------------------------------------------------------------------
// Stamps: has the file changed since it was read?

TEST(HashBytes, IsTheFnv1a64OfTheBytes) {
    // Known results of the published algorithm. Empty input gives its starting value, as no byte
    // has been mixed in yet.
    EXPECT_EQ(zw::HashBytes(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(zw::HashBytes("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(zw::HashBytes("foobar"), 0x85944171f73967e8ull);
    // The texts differ only after a zero byte, so a hash that stopped there would give the same
    // value for both.
    EXPECT_NE(zw::HashBytes(std::string("a\0b", 3)), zw::HashBytes(std::string("a\0c", 3)));
}

TEST_F(FileOnDisk, TheStampDescribesTheBytesRead) {
    const fs::path file = dir_ / "30.wld";
    std::ofstream(file, std::ios::binary) << "#1\nA~\n";
    // The first entry is the access time, which UTIME_OMIT leaves alone; the second is the
    // modification time. The stamp holds it in nanoseconds: 1,700,000,000 seconds and 123,456,789
    // nanoseconds join into one number.
    const timespec times[2] = {{0, UTIME_OMIT}, {1'700'000'000, 123'456'789}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    const auto read = zw::ReadFileWithStamp(file.string());
    ASSERT_TRUE(read.ok()) << zw::FormatError(read.error());
    EXPECT_EQ(read.value().data, "#1\nA~\n");
    EXPECT_EQ(read.value().stamp,
              (zw::FileStamp{6, 1'700'000'000'123'456'789, zw::HashBytes("#1\nA~\n")}));
}

struct ChangeCase {
    const char* name;
    std::function<void(const fs::path&)> change;
    bool changed;
};

TEST_F(FileOnDisk, ChangedSinceLooksAtSizeAndBytesNotAtTheTimeAlone) {
    // The returned function holds its own copy of the bytes, because it runs long after the
    // argument given to rewrite is gone.
    const auto rewrite = [](const std::string& bytes) {
        return [bytes](const fs::path& p) { std::ofstream(p, std::ios::binary) << bytes; };
    };
    // A new time with equal bytes is no change, while other bytes under the same size and time are
    // one. Size and time can therefore not settle the answer alone; the hash of the bytes decides.
    // A missing file or folder counts as changed, not as an error.
    const ChangeCase cases[] = {
        {"untouched", [](const fs::path&) {}, false},
        {"the same bytes with a new time (a checkout)",
         [](const fs::path& p) {
             std::ofstream(p, std::ios::binary) << "#1\nA~\n";
             const timespec times[2] = {{0, UTIME_OMIT}, {2'000'000'000, 0}};
             ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
         },
         false},
        {"other bytes of the same size and time",
         [](const fs::path& p) {
             // Taken before the rewrite, so that the old modification time can be put back
             // afterwards.
             const struct stat before = StatOf(p);
             std::ofstream(p, std::ios::binary) << "#2\nA~\n";
             const timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
         },
         true},
        {"a byte more", rewrite("#1\nA~\n\n"), true},
        {"emptied", rewrite(""), true},
        {"removed", [](const fs::path& p) { fs::remove(p); }, true},
        {"its folder removed", [](const fs::path& p) { fs::remove_all(p.parent_path()); }, true},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = dir_ / "wld";
        // Made again for each case, since one of them removes the folder itself.
        fs::create_directories(folder);
        const fs::path file = folder / "30.wld";
        std::ofstream(file, std::ios::binary) << "#1\nA~\n";
        const auto read = zw::ReadFileWithStamp(file.string());
        ASSERT_TRUE(read.ok());
        c.change(file);
        const auto changed = zw::ChangedSince(file.string(), read.value().stamp);
        ASSERT_TRUE(changed.ok()) << zw::FormatError(changed.error());
        EXPECT_EQ(changed.value(), c.changed);
        fs::remove_all(folder);
    }
}

TEST_F(FileOnDisk, ChangedSinceReportsAFileItCannotRead) {
    const fs::path file = dir_ / "30.wld";
    std::ofstream(file) << "$\n";
    const auto read = zw::ReadFileWithStamp(file.string());
    ASSERT_TRUE(read.ok());
    fs::remove(file);
    // Unlike a missing file, one that is there but cannot be read gives an error, so the caller
    // does not take it for an answer of yes or no.
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    const Deadline deadline(10);
    const auto changed = zw::ChangedSince(file.string(), read.value().stamp);
    ASSERT_FALSE(changed.ok());
    EXPECT_EQ(zw::FormatError(changed.error()),
              "30.wld: cannot read the file: it is a FIFO (named pipe), not a regular file; only "
              "regular files are read");
}

// ---------------------------------------------------------------------------------------
// Writing: what the new file keeps and what is refused

TEST_F(FileOnDisk, ALinkStaysALinkAndTheEndOfItsChainIsWritten) {
    // 30.wld -> via/30.wld -> ../real/30.wld, with relative links as builders make them.
    fs::create_directories(dir_ / "via");
    fs::create_directories(dir_ / "real");
    std::ofstream(dir_ / "real" / "30.wld") << "old";
    fs::create_symlink("../real/30.wld", dir_ / "via" / "30.wld");
    fs::create_symlink("via/30.wld", dir_ / "30.wld");
    // A link to a file not yet written.
    fs::create_symlink("real/31.wld", dir_ / "31.wld");

    // 30.wld passes through two links to an existing file; 31.wld points to a file that does not
    // exist, which the write must create in "real" and not in place of the link.
    for (const char* name : {"30.wld", "31.wld"}) {
        SCOPED_TRACE(name);
        const auto status = zw::WriteFileAtomically((dir_ / name).string(), "new");
        ASSERT_TRUE(status.ok()) << zw::FormatError(status.error());
        // Renaming a new file onto the link's own name would turn the link into a regular file and
        // leave the real one old.
        EXPECT_TRUE(fs::is_symlink(dir_ / name));
        EXPECT_EQ(ReadBytes(dir_ / "real" / name), "new");
    }
    EXPECT_EQ(fs::read_symlink(dir_ / "30.wld"), "via/30.wld");
    EXPECT_EQ(fs::read_symlink(dir_ / "via" / "30.wld"), "../real/30.wld");
    EXPECT_EQ(fs::read_symlink(dir_ / "31.wld"), "real/31.wld");
    EXPECT_EQ(zw::test::EntryCount(dir_ / "real"), 2) << "no temporary file is left";
    EXPECT_EQ(zw::test::EntryCount(dir_ / "via"), 1);
}

TEST_F(FileOnDisk, PermissionsOwnerAndGroupAreKept) {
    const fs::path file = dir_ / "30.wld";
    // Modes such as 0664 show that the mode is set explicitly: under the common umask 022 a newly
    // created file would end up as 0644.
    for (const mode_t mode : {0600, 0640, 0604, 0664, 0755}) {
        SCOPED_TRACE(mode);
        std::ofstream(file) << "old";
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        ASSERT_TRUE(zw::WriteFileAtomically(file.string(), "new").ok());
        // The mask drops the file type, which st_mode holds in the same number.
        EXPECT_EQ(StatOf(file).st_mode & 07777, mode);
    }
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another owner to see it kept";
    }
    // Owner and group are given by number, so no such accounts need to exist. The new file is
    // created by root and must be handed over to them.
    ASSERT_EQ(::chown(file.c_str(), 12345, 23456), 0);
    ASSERT_TRUE(zw::WriteFileAtomically(file.string(), "newer").ok());
    const struct stat info = StatOf(file);
    EXPECT_EQ(info.st_uid, 12345u);
    EXPECT_EQ(info.st_gid, 23456u);
    EXPECT_EQ(ReadBytes(file), "newer");
}

TEST_F(FileOnDisk, AReadOnlyFileIsRefusedAndLeftAsItIs) {
    const fs::path file = dir_ / "30.wld";
    std::ofstream(file) << "old";
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    // A rename asks for permission on the folder, not on the file it replaces, so the writer has
    // to check the file's own permissions for this to be refused.
    const auto status = zw::WriteFileAtomically(file.string(), "new");
    ASSERT_FALSE(status.ok());
    // Root may write any file, so for root the permissions alone say "read-only".
    zw::test::ExpectMessage(zw::FormatError(status.error()),
                            ::geteuid() == 0
                                ? "30.wld: the file is read-only, so it was not replaced: nobody "
                                  "has permission to write it"
                                : "30.wld: the file is read-only, so it was not replaced: "
                                  "Permission denied");
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0444u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"30.wld"});
}

// Runs `body` in a child process as a user who is not root (nobody, when the test runs as
// root) and gives its exit status.
int AsPlainUser(const std::function<int()>& body) {
    // The body runs in a copy of the process, where a failed EXPECT would not reach the parent's
    // results. It therefore answers with a number, and ::_exit ends the child without running the
    // test program's cleanup.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group is changed first: once the user id is no longer root's, the process may not
        // change its group.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(100);
        }
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Gives -1 when a signal ended the child, which no exit status can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(FileOnDisk, AFailureInAReadOnlyFolderLeavesNoTemporaryFile) {
    const fs::path folder = dir_ / "wld";
    fs::create_directories(folder);
    const fs::path file = folder / "30.wld";
    std::ofstream(file) << "old";
    // The file may be written; the folder, where the temporary file would go, may not.
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    // Root would pass over these permissions, hence the plain user below. The folder gets its
    // write permission back before the results are checked, so that TearDown can delete what is in
    // it.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    const int outcome = AsPlainUser([&] {
        const auto status = zw::WriteFileAtomically(file.string(), "new");
        if (status.ok()) {
            return 1;
        }
        return zw::FormatError(status.error()) == "30.wld: cannot write the file: Permission denied"
                   ? 0
                   : 2;
    });
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(outcome, 0) << "1: written anyway, 2: another message, 100: no plain user";
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(zw::test::EntryCount(folder), 1);
}

TEST_F(FileOnDisk, AWriteThatFailsMidwayLeavesTheOldFileAndNoTemporaryFile) {
    const fs::path file = dir_ / "30.wld";
    std::ofstream(file) << "old";
    // The system refuses to grow a file past this process's file size limit.
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    // Only the soft limit is lowered; the hard limit stays, so an ordinary user can raise it again
    // afterwards.
    small.rlim_cur = 1024;
    // By default SIGXFSZ ends the process. With the signal ignored, the write past the limit fails
    // with an error that the writer can report.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // 100,000 bytes against a limit of 1,024, so the writing starts and then fails partway.
    const auto status = zw::WriteFileAtomically(file.string(), std::string(100'000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    // Limit and signal are restored before any check, because a failed ASSERT returns at once and
    // the limit would otherwise hold for the rest of the program.
    std::signal(SIGXFSZ, oldSignal);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(zw::FormatError(status.error()), "30.wld: cannot write the file: File too large");
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"30.wld"});
}

TEST_F(FileOnDisk, ANameThatIsNoRegularFileIsNotReplaced) {
    const fs::path file = dir_ / "30.wld";
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    // Opening a FIFO for writing can wait for a reader, so a writer that opened it would be
    // stopped here.
    const Deadline deadline(10);
    const auto status = zw::WriteFileAtomically(file.string(), "new");
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(zw::FormatError(status.error()),
              "30.wld: cannot replace the file: it is not a regular file (a FIFO, a device or a "
              "socket) and is left as it is");
    // StatOf does not follow links, so this shows that the name itself is still a FIFO.
    EXPECT_TRUE(S_ISFIFO(StatOf(file).st_mode));
    EXPECT_EQ(Entries(), std::vector<std::string>{"30.wld"});
}

} // namespace
