#pragma once

// Checks shared by the fuzz targets. A failed check prints what broke and aborts, which
// libFuzzer reports as a crash and saves the input.

#include "core/Document.h"
#include "core/Result.h"
#include "core/TextReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace zw::fuzz {

inline const std::string FileName = "30.fuzz";
inline constexpr int Zone = 30;

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

// A refusal names the file, a line of the input and what was wrong.
inline void CheckRefusal(const Error& error, std::string_view input) {
    const auto lines = static_cast<int>(std::count(input.begin(), input.end(), '\n')) + 1;
    if (error.file != FileName || error.line < 1 || error.line > lines || error.message.empty()) {
        std::fprintf(stderr, "check failed: a refusal without file, line or message: %s\n",
                     FormatError(error).c_str());
        std::abort();
    }
}

// A read that skips the texts (Texts::Skipped), or all but the records' names
// (Texts::Names, as the world's checks read; `name` is the field), ends as one that keeps
// them: the same refusal, or as many records, each from the same bytes, with the same
// name or none.
template <typename Parse, typename Name>
void CheckSkippedTexts(std::string_view input, Parse parse, Name name) {
    const auto kept = parse(input, FileName, Texts::Kept);
    for (const Texts texts : {Texts::Skipped, Texts::Names}) {
        const auto skipped = parse(input, FileName, texts);
        Check(kept.ok() == skipped.ok(), "a read without the texts ends otherwise");
        if (!kept.ok()) {
            Check(FormatError(kept.error()) == FormatError(skipped.error()),
                  "a read without the texts is refused otherwise");
            continue;
        }
        Check(kept.value().size() == skipped.value().size(),
              "a read without the texts finds another number of records");
        for (std::size_t i = 0; i < kept.value().entries.size(); ++i) {
            const auto& a = kept.value().entries[i];
            const auto& b = skipped.value().entries[i];
            Check(kept.value().raw(a) == skipped.value().raw(b),
                  "a read without the texts takes a record from other bytes");
            Check(b.record.*name == (texts == Texts::Names ? a.record.*name : std::string()),
                  "a read without the texts keeps another name");
        }
    }
}

// The value of `result`; an error fails the check.
template <typename T> T Checked(Result<T> result, const char* what) {
    if (!result) {
        std::fprintf(stderr, "check failed: %s: %s\n", what, FormatError(result.error()).c_str());
        std::abort();
    }
    return std::move(result.value());
}

// Writing what was read back gives the text that was written first.
inline void CheckSameText(const Result<std::string>& rewritten, const std::string& text) {
    Check(Checked(rewritten, "read-back records cannot be written") == text,
          "the second write differs from the first");
}

// The records of `a` and `b` are the same, in the same order, once `asWritten` has put
// each in the form its text takes (an empty flag string is written "0").
template <typename Record, typename AsWritten>
void CheckSameRecords(const Document<Record>& a, const Document<Record>& b, AsWritten asWritten,
                      const char* what) {
    Check(a.size() == b.size(), what);
    for (int i = 0; i < a.size(); ++i) {
        Check(asWritten(a[i]) == asWritten(b[i]), what);
    }
}

// An empty flag string as the writers write it.
inline void FlagsAsWritten(std::string& flags) {
    if (flags.empty()) {
        flags = "0";
    }
}

// The check of one input, the same for each kind. An input that is refused must name the
// file and a line. What is read must be written back as read when nothing was edited;
// written in the canonical form, it must read back to the same records and write the same
// text again; and with every record marked edited, the faithful writer's text must read
// back to the same records.
template <typename Record, typename AsWritten>
int CheckRoundTrip(const RecordKind<Record>& kind, const std::uint8_t* data, std::size_t size,
                   AsWritten asWritten) {
    const std::string_view input = Bytes(data, size);
    const Result<Document<Record>> read = kind.parse(input, FileName);
    if (!read) {
        CheckRefusal(read.error(), input);
        return 0;
    }
    const Document<Record>& document = read.value();

    const std::string faithful = Checked(FormatDocument(kind, document, Zone, WriteForm::Faithful),
                                         "a document as read cannot be written");
    Check(faithful == input, "written as read, the text differs from the input");

    const Result<std::string> canonical =
        FormatDocument(kind, document, Zone, WriteForm::Canonical);
    if (!canonical) {
        return 0; // a record the writer refuses, as it would refuse it in the editor
    }
    const Document<Record> reread =
        Checked(kind.parse(canonical.value(), FileName), "the canonical text does not read back");
    CheckSameRecords(document, reread, asWritten, "the canonical text reads back to other records");
    const std::string again = Checked(FormatDocument(kind, reread, Zone, WriteForm::Canonical),
                                      "read-back records cannot be written");
    Check(again == canonical.value(), "the second canonical text differs from the first");

    Document<Record> edited = document;
    for (Entry<Record>& entry : edited.entries) {
        entry.edited = true;
    }
    const std::string kept = Checked(FormatDocument(kind, edited, Zone, WriteForm::Faithful),
                                     "edited records cannot be written");
    const Document<Record> keptRead =
        Checked(kind.parse(kept, FileName), "the edited records' text does not read back");
    CheckSameRecords(document, keptRead, asWritten,
                     "the edited records' text reads back to other records");
    return 0;
}

// The same check for a reader that returns a document (`parse(bytes, fileName)` gives a
// Result of it, `format(document)` its text, `count(document)` its number of records).
// A refusal must name the file and a line; what loaded is written, read back with as
// many records and written again to the same text.
template <typename ParseFn, typename FormatFn, typename CountFn>
int CheckDocumentRoundTrip(const std::uint8_t* data, std::size_t size, ParseFn parse,
                           FormatFn format, CountFn count) {
    const auto loaded = parse(Bytes(data, size), FileName);
    if (!loaded) {
        CheckRefusal(loaded.error(), Bytes(data, size));
        return 0;
    }
    const auto text = format(loaded.value());
    if (!text) {
        return 0;
    }
    const auto reloaded = parse(text.value(), FileName);
    if (!reloaded) {
        std::fprintf(stderr, "check failed: written text does not read back: %s\n",
                     FormatError(reloaded.error()).c_str());
        std::abort();
    }
    Check(count(reloaded.value()) == count(loaded.value()),
          "written text reads back with another count");
    CheckSameText(format(reloaded.value()), text.value());
    return 0;
}

} // namespace zw::fuzz
