/*
 * Runs the world checks for the command line. The folder is read as one world, the selected checks
 * run over it together, and the findings are counted by severity before anything is printed. Those
 * counts feed both the summary line and the exit status, while the JSON option changes only the
 * form and the streams of the output.
 */
#include "tools/check/WorldMode.h"

#include "core/Result.h"
#include "tools/check/RecordJson.h"
#include "worlds/checks/WorldChecks.h"

#include <array>
#include <cstdio>
#include <iostream>

namespace zw::check {

std::string WorldCheckHelp() {
    std::string text;
    for (const WorldCheck& check : WorldCheckTable) {
        std::string name = check.name;
        // Pads short names to 20 columns; a name of 25 characters becomes 26, so at least one
        // blank parts it from the severity.
        name.resize(std::max<std::size_t>(name.size() + 1, 20), ' ');
        std::string severity = SeverityName(check.severity);
        severity.resize(8, ' ');
        text += "  " + name + severity + check.summary + "\n";
    }
    return text;
}

int RunWorldCheck(const WorldOptions& options) {
    const Result<World> world = ReadWorld(options.folder);
    if (!world) {
        std::cerr << FormatError(world.error()) << "\n";
        return 1;
    }
    const std::vector<Finding> findings =
        CheckWorld(world.value(), CheckSelection{options.only, options.skip});
    std::array<int, 3> counts{};
    for (const Finding& finding : findings) {
        // The severity's value is the index: 0 counts errors, 1 warnings and 2 notes, the order
        // read below.
        ++counts[static_cast<std::size_t>(finding.severity)];
    }
    const auto plural = [](int n, const char* noun) {
        return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
    };
    const std::string summary = EscapeControlBytes(options.folder) + ": " +
                                plural(static_cast<int>(world.value().files.size()), "file") +
                                ", " + plural(counts[0], "error") + ", " +
                                plural(counts[1], "warning") + ", " + plural(counts[2], "note");

    if (options.json) {
        auto list = nlohmann::ordered_json::array();
        for (const Finding& finding : findings) {
            // File names and messages can hold 8-bit bytes, which are not valid UTF-8, and JSON
            // text must be.
            list.push_back({{"file", Latin1ToUtf8(finding.file)},
                            {"line", finding.line},
                            {"severity", SeverityName(finding.severity)},
                            {"check", finding.check},
                            {"kind", InfoOf(finding.kind).noun},
                            {"vnum", finding.vnum},
                            {"message", Latin1ToUtf8(finding.message)}});
        }
        nlohmann::ordered_json document{
            {"folder", Latin1ToUtf8(options.folder)},
            {"files", world.value().files.size()},
            {"errors", counts[0]},
            {"warnings", counts[1]},
            {"notes", counts[2]},
            {"findings", std::move(list)},
        };
        std::cout << document.dump(2) << "\n";
        std::cerr << summary << "\n";
    } else {
        std::string out;
        for (const Finding& finding : findings) {
            out += FormatFinding(finding);
            out += '\n';
        }
        // Findings go out through stdio and are flushed before std::cout is used, which keeps the
        // summary last.
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::fflush(stdout);
        std::cout << summary << "\n";
    }
    // Flushed before the test below, so that a failed write shows in the stream's state and gives
    // status 1.
    std::cout.flush();
    const bool failed = counts[0] > 0 || (options.warningsFail && counts[1] > 0);
    return failed || !std::cout ? 1 : 0;
}

} // namespace zw::check
