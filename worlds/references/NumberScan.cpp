/*
 * Finds the numbers in a world file's text that the server takes as record numbers, each with the
 * bytes and line it stands on. ScanNumbers and ScanRecordNumbers give a Walker the text and an
 * output list, and Scan picks the reader for the file's kind. Each reader takes lines from the
 * Walker in the order the file format lays them down, so a string or line skipped once too often
 * or too seldom shifts what follows it. The Walker's position, line count and record count are the
 * state they share. Uses come out in file order, each record's own number ahead of the others
 * found in it.
 */
#include "worlds/references/NumberScan.h"

#include <array>
#include <charconv>
#include <optional>

namespace zw {
namespace {

// There is no '\n' here because lines are cut before they are split. '\r' is needed since peekLine
// leaves it on, where it would otherwise stick to the last word and keep it from reading as a
// number.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// A word of a line and where it begins in the file.
struct Word {
    // A view into the scanned text, valid only as long as that text is.
    std::string_view text;
    std::uint32_t offset = 0;
};

// The words of a line (blank-separated), up to `max`.
template <std::size_t Max> struct Words {
    std::array<Word, Max> words{};
    std::size_t count = 0;

    // `offset` is where the line begins in the file, so each word gets its own place there: "  12
    // 5" at offset 100 gives "12" at 102 and "5" at 105. Words past Max are left unread, so count
    // == Max means at least that many.
    Words(std::string_view line, std::uint32_t offset) {
        std::size_t at = 0;
        while (count < Max) {
            while (at < line.size() && IsBlank(line[at])) {
                ++at;
            }
            if (at >= line.size()) {
                break;
            }
            const std::size_t start = at;
            while (at < line.size() && !IsBlank(line[at])) {
                ++at;
            }
            words[count++] = {line.substr(start, at - start),
                              offset + static_cast<std::uint32_t>(start)};
        }
    }
    // A missing word is null, which addNumber accepts, so callers may ask for a word without
    // checking the count. The pointer leads into this object: one taken from a temporary holds
    // only to the end of that full expression.
    const Word* operator[](std::size_t i) const { return i < count ? &words[i] : nullptr; }
};

// The whole text must be the number: "3001~", "+5", an empty text and a value too large for 32
// bits all give nullopt, while "-1" reads.
std::optional<std::int32_t> NumberOf(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Walks a file's text line by line, as the server's readers do.
class Walker {
public:
    // `text` and `out` must outlive the Walker, which keeps a view and a reference. `at` is for a
    // text cut out of a file: its offset, line and record place are added to what is counted here,
    // so uses carry their places in the whole file.
    Walker(std::string_view text, std::vector<NumberUse>& out, RecordAt at = {})
        : text_(text), out_(out), base_(at.offset), line_(at.lineBefore), records_(at.record) {}

    bool atEnd() const { return at_ >= text_.size(); }
    int lineNumber() const { return line_; }

    // The next line, without its line break; its first byte's offset in `offset`.
    std::string_view line(std::uint32_t& offset) {
        // at_ counts within text_ alone; base_ turns it into an offset in the file.
        offset = base_ + static_cast<std::uint32_t>(at_);
        const std::size_t nl = text_.find('\n', at_);
        const std::size_t end = nl == std::string_view::npos ? text_.size() : nl;
        std::string_view found = text_.substr(at_, end - at_);
        // Stepping past the break of the last line lands on the end of the text, so a file that
        // ends in a line break yields no empty line after it.
        at_ = nl == std::string_view::npos ? text_.size() : nl + 1;
        ++line_;
        // Files with CRLF line ends read the same as the others. The '\r' still counts in at_, so
        // later offsets stay true to the bytes.
        if (found.ends_with('\r')) {
            found.remove_suffix(1);
        }
        return found;
    }

    // The next line the server's get_line takes: blank lines and "*" lines are passed
    // over. False at the end of the text.
    bool dataLine(std::string_view& found, std::uint32_t& offset) {
        while (!atEnd()) {
            found = line(offset);
            // Only the first byte is looked at: a line of spaces, or a "*" after spaces, is
            // returned as data. ScanZone passes over those itself.
            if (!found.empty() && found[0] != '*') {
                return true;
            }
        }
        return false;
    }

    // Passes over a string: its lines up to the one holding "~". False at the end.
    bool skipString() {
        // Needed by line() but not used. What follows "~" on its line is dropped with it, so
        // reading goes on at the next line.
        std::uint32_t offset = 0;
        while (!atEnd()) {
            if (line(offset).find('~') != std::string_view::npos) {
                return true;
            }
        }
        return false;
    }

    // The first byte of the next line, without taking it (0 at the end).
    char peek() const { return atEnd() ? '\0' : text_[at_]; }
    // The next line, without taking it.
    std::string_view peekLine() const {
        const std::size_t nl = text_.find('\n', at_);
        return atEnd()
                   ? std::string_view{}
                   : text_.substr(at_, (nl == std::string_view::npos ? text_.size() : nl) - at_);
    }

    void add(const Word& word, WorldKind kind, NumberRole role, std::int32_t vnum,
             const NumberUse& context) {
        // The context brings the owner, record place, detail and argument; the fields set here are
        // those that differ for each number. line_ is the line taken last, so a number must be
        // added before the next line is read.
        NumberUse use = context;
        use.kind = kind;
        use.role = role;
        use.vnum = vnum;
        use.offset = word.offset;
        use.length = static_cast<std::uint16_t>(word.text.size());
        use.line = line_;
        out_.push_back(use);
    }

    // Adds `word` when it is a number other than the ones that name nothing (`none`).
    void addNumber(const Word* word, WorldKind kind, NumberRole role, const NumberUse& context,
                   std::int32_t none = -1, std::int32_t none2 = -1) {
        if (word == nullptr) {
            return;
        }
        // A word that is no number, such as a script's variable, is passed over silently. The two
        // `none` values are given by the caller since they differ by field: a key of 0 means no
        // key, but an exit to room 0 is a real one.
        const std::optional<std::int32_t> vnum = NumberOf(word->text);
        if (vnum && *vnum != none && *vnum != none2) {
            add(*word, kind, role, *vnum, context);
        }
    }

    // A record's "#" line: its number, added as the record's own. False when it is none.
    bool record(std::string_view found, std::uint32_t offset, WorldKind kind, NumberUse& context) {
        if (!found.starts_with('#')) {
            return false;
        }
        // Takes digits and minus signs and leaves the rest of the line, so "#3001 old" still gives
        // 3001. A lone "#" or "#1-2" fails in NumberOf, and the line is then no record.
        std::size_t end = 1;
        while (end < found.size() &&
               (found[end] == '-' || (found[end] >= '0' && found[end] <= '9'))) {
            ++end;
        }
        const std::optional<std::int32_t> vnum = NumberOf(found.substr(1, end - 1));
        if (!vnum) {
            return false;
        }
        // Starts from a clean use so that no detail or argument of the record before leaks into
        // this one. On failure the context is left alone and no place is counted.
        context = NumberUse{};
        context.owner = *vnum;
        context.record = records_++;
        // The offset is that of the digits, one past the "#". ReferenceIndex::setRecord counts on
        // this when it subtracts 1 to find where the record starts.
        add({found.substr(1, end - 1), offset + 1}, kind, NumberRole::Record, *vnum, context);
        return true;
    }

    // "T vnum" lines up to the next record: the record's triggers.
    void triggerLines(const NumberUse& context) {
        // Stops in front of the "#" or "$" line without taking it, so that the caller's loop reads
        // the next record. Lines that are no trigger line are passed over, which also carries a
        // mobile's reader across its number lines.
        while (!atEnd() && peek() != '#' && peek() != '$') {
            std::uint32_t offset = 0;
            const std::string_view found = line(offset);
            if (found.starts_with('T')) {
                const Words<2> words(found, offset);
                // The word must be "T" alone, so a line such as "Two 5" does not count. Words
                // after the second are ignored.
                if (words.count == 2 && words[0]->text == "T") {
                    addNumber(words[1], WorldKind::Triggers, NumberRole::Trigger, context);
                }
            }
        }
    }

private:
    std::string_view text_;
    std::vector<NumberUse>& out_;
    std::uint32_t base_ = 0;
    std::size_t at_ = 0;
    int line_ = 0;
    int records_ = 0;
};

void ScanRooms(Walker& walk) {
    std::string_view found;
    std::uint32_t offset = 0;
    NumberUse room;
    while (walk.dataLine(found, offset)) {
        if (found.starts_with('$')) {
            return;
        }
        // Lines before the first record, or left over from one, are passed over until a "#" line
        // with a number turns up.
        if (!walk.record(found, offset, WorldKind::Rooms, room)) {
            continue;
        }
        // The room's name and description, then its flags line, whose first word is the zone
        // number.
        if (!walk.skipString() || !walk.skipString() || !walk.dataLine(found, offset)) {
            return;
        }
        walk.addNumber(Words<1>(found, offset)[0], WorldKind::Zones, NumberRole::RoomZone, room);
        while (walk.dataLine(found, offset)) {
            // "S" ends the room's own part; trigger lines come after it and run up to the next
            // record.
            if (found[0] == 'S') {
                walk.triggerLines(room);
                break;
            }
            if (found[0] == 'E') {
                // An extra description: its keywords, then its text. A text that ends too early
                // needs no check here, as the next dataLine then fails and ends the loop.
                walk.skipString();
                walk.skipString();
            } else if (found[0] == 'D' && found.size() >= 2 && found[1] >= '0' && found[1] <= '9') {
                NumberUse exit = room;
                // The direction is kept as a value from 0 to 9, not as a digit character: "D2"
                // gives 2.
                exit.detail = static_cast<char>(found[1] - '0');
                // Must be taken now, since the dataLine below overwrites `offset` with that of the
                // exit's number line.
                exit.block = offset;
                if (!walk.skipString() || !walk.skipString() || !walk.dataLine(found, offset)) {
                    return;
                }
                const Words<3> words(found, offset);
                // The line holds door flags, key and destination. In "1 3005 3010" the key is
                // object 3005 and the exit leads to room 3010; in "0 -1 3010" only the destination
                // is added.
                walk.addNumber(words[1], WorldKind::Objects, NumberRole::ExitKey, exit, -1, 0);
                walk.addNumber(words[2], WorldKind::Rooms, NumberRole::ExitTo, exit);
            } else {
                // Any other line means the room cannot be followed, so the scan ends here and
                // keeps what was found so far.
                return;
            }
        }
    }
}

void ScanMobiles(Walker& walk) {
    std::string_view found;
    std::uint32_t offset = 0;
    NumberUse mobile;
    while (walk.dataLine(found, offset)) {
        if (found.starts_with('$')) {
            return;
        }
        if (!walk.record(found, offset, WorldKind::Mobiles, mobile)) {
            continue;
        }
        // The four strings must be passed one by one before the triggers are looked for, because a
        // line of a description may itself begin with "#", "$" or "T".
        for (int i = 0; i < 4; ++i) {
            if (!walk.skipString()) {
                return;
            }
        }
        walk.triggerLines(mobile);
    }
}

constexpr int ContainerType = 15;

void ScanObjects(Walker& walk) {
    std::string_view found;
    std::uint32_t offset = 0;
    NumberUse object;
    while (walk.dataLine(found, offset)) {
        if (found.starts_with('$')) {
            return;
        }
        if (!walk.record(found, offset, WorldKind::Objects, object)) {
            continue;
        }
        // The object's four strings go first, as in ScanMobiles, then three number lines: type,
        // values, and a third that names no record.
        for (int i = 0; i < 4; ++i) {
            if (!walk.skipString()) {
                return;
            }
        }
        if (!walk.dataLine(found, offset)) {
            return;
        }
        const Words<1> type(found, offset);
        // The type decides how the next line is read, so it is kept before that line is taken. A
        // type that is no number compares unequal and the object counts as no container.
        const bool container = type[0] != nullptr && NumberOf(type[0]->text) == ContainerType;
        if (!walk.dataLine(found, offset)) {
            return;
        }
        // The third value is the container's key: "100 5 3021 0" names object 3021. The values of
        // other types are not read as record numbers here.
        if (container) {
            walk.addNumber(Words<3>(found, offset)[2], WorldKind::Objects, NumberRole::ContainerKey,
                           object, -1, 0);
        }
        if (!walk.dataLine(found, offset)) {
            return;
        }
        // Extra descriptions, applies and triggers, up to the next record.
        while (!walk.atEnd() && walk.peek() != '#' && walk.peek() != '$') {
            // Peeks before taking a line, so that triggerLines gets its first "T" line whole and a
            // "#" or "$" is left to the outer loop.
            const char first = walk.peek();
            if (first == 'E') {
                walk.line(offset);
                walk.skipString();
                walk.skipString();
            } else if (first == 'A') {
                // Takes the "A" line and then the line with its numbers, which name no record.
                walk.line(offset);
                walk.dataLine(found, offset);
            } else if (first == 'T') {
                walk.triggerLines(object);
            } else {
                walk.line(offset);
            }
        }
    }
}

// The numbers a zone command names, by argument (1 to 3): the kind of each, or nullopt.
std::array<std::optional<WorldKind>, 3> CommandKinds(char letter, std::int32_t arg1) {
    using K = WorldKind;
    // The position in the array is the argument less one. In "M 0 3005 1 3001" the arguments are
    // 3005, 1 and 3001: a mobile, a count and a room. A letter without a case gives three
    // nullopts, so nothing of that command is added.
    switch (letter) {
    case 'M':
        return {K::Mobiles, std::nullopt, K::Rooms};
    case 'O':
        return {K::Objects, std::nullopt, K::Rooms};
    case 'G':
    case 'E':
        return {K::Objects, std::nullopt, std::nullopt};
    case 'P':
        return {K::Objects, std::nullopt, K::Objects};
    case 'D':
        return {K::Rooms, std::nullopt, std::nullopt};
    case 'R':
        return {K::Rooms, K::Objects, std::nullopt};
    case 'T':
        return {std::nullopt, K::Triggers, K::Rooms};
    case 'V':
        // The third argument is a room only when the first is 2; otherwise no argument of the
        // command is added.
        return {std::nullopt, std::nullopt, arg1 == 2 ? std::optional(K::Rooms) : std::nullopt};
    default:
        return {};
    }
}

void ScanZone(Walker& walk) {
    std::string_view found;
    std::uint32_t offset = 0;
    NumberUse zone;
    while (walk.dataLine(found, offset)) {
        if (walk.record(found, offset, WorldKind::Zones, zone)) {
            break;
        }
    }
    // The record place is still -1 when no "#" line was found. The string passed here is the
    // builders line or the name, whichever comes first.
    if (zone.record < 0 || !walk.skipString()) {
        return;
    }
    // tbaMUD's builders line stands before the name; the numbers line begins with four
    // numbers.
    const Words<4> next(walk.peekLine(), 0);
    bool numbers = next.count == 4;
    for (std::size_t i = 0; i < next.count; ++i) {
        numbers = numbers && NumberOf(next[i]->text).has_value();
    }
    if (!numbers) {
        if (!walk.skipString()) {
            return;
        }
    }
    if (!walk.dataLine(found, offset)) {
        return;
    }
    // The first two of the four numbers are the ends of the span, taken as room numbers.
    const Words<2> span(found, offset);
    walk.addNumber(span[0], WorldKind::Rooms, NumberRole::ZoneBottom, zone);
    walk.addNumber(span[1], WorldKind::Rooms, NumberRole::ZoneTop, zone);
    while (walk.dataLine(found, offset)) {
        // dataLine lets through lines of blanks and indented "*" lines, so both are passed over
        // here before the command letter is read.
        std::size_t first = 0;
        while (first < found.size() && IsBlank(found[first])) {
            ++first;
        }
        if (first >= found.size() || found[first] == '*') {
            continue;
        }
        const char letter = found[first];
        if (letter == 'S' || letter == '$') {
            return;
        }
        // Begins right after the letter, and the offset moves by the same amount. Word 0 is the
        // command's if-flag, so argument 1 is word 1; five words leave room for one past the third
        // argument.
        const Words<5> words(found.substr(first + 1),
                             offset + static_cast<std::uint32_t>(first + 1));
        NumberUse command = zone;
        command.detail = letter;
        // Read ahead of the others because the kinds of "V" depend on it. A missing or unreadable
        // argument counts as 0, which is no room case.
        const std::optional<std::int32_t> arg1 =
            words[1] != nullptr ? NumberOf(words[1]->text) : std::nullopt;
        const auto kinds = CommandKinds(letter, arg1.value_or(0));
        for (std::size_t a = 0; a < kinds.size(); ++a) {
            if (kinds[a]) {
                command.argument = static_cast<int>(a) + 1;
                walk.addNumber(words[a + 1], *kinds[a], NumberRole::CommandArg, command);
            }
        }
    }
}

// Number lines up to one below 0 (the server's read_list): each number is one of `kind`.
void ShopList(Walker& walk, WorldKind kind, NumberRole role, const NumberUse& shop) {
    std::string_view found;
    std::uint32_t offset = 0;
    while (walk.dataLine(found, offset)) {
        // Only the first word of a line counts. The closing line is taken too, so the caller goes
        // on right after the list. 0 is added like other numbers, since only a value below 0 ends
        // the list.
        const Words<1> words(found, offset);
        const std::optional<std::int32_t> value =
            words[0] != nullptr ? NumberOf(words[0]->text) : std::nullopt;
        if (!value || *value < 0) {
            return;
        }
        walk.add(*words[0], kind, role, *value, shop);
    }
}

void ScanShops(Walker& walk, bool listed) {
    std::string_view found;
    std::uint32_t offset = 0;
    NumberUse shop;
    while (walk.dataLine(found, offset)) {
        if (found.starts_with('$')) {
            return;
        }
        // Without lists that end in -1 the fields cannot be found by position, so just the shops'
        // own numbers are added and the loop runs on to the next "#" line.
        if (!walk.record(found, offset, WorldKind::Shops, shop) || !listed) {
            continue;
        }
        ShopList(walk, WorldKind::Objects, NumberRole::ShopProduct, shop);
        walk.dataLine(found, offset); // buy profit
        walk.dataLine(found, offset); // sell profit
        while (!walk.atEnd()) {       // the types it buys, up to "-1"
            // Read with line() because these entries may be words as well as numbers, so ShopList
            // would stop too soon.
            const std::string_view type = walk.line(offset);
            if (type.starts_with("-1")) {
                break;
            }
        }
        // The shop's seven messages, each closed by its own "~".
        for (int i = 0; i < 7; ++i) {
            walk.skipString();
        }
        walk.dataLine(found, offset); // temper
        walk.dataLine(found, offset); // bitvector
        if (!walk.dataLine(found, offset)) {
            return;
        }
        walk.addNumber(Words<1>(found, offset)[0], WorldKind::Mobiles, NumberRole::ShopKeeper,
                       shop);
        walk.dataLine(found, offset); // with whom it trades
        // The opening hours after this list are not read: the outer loop passes over them, as they
        // do not begin with "#".
        ShopList(walk, WorldKind::Rooms, NumberRole::ShopRoom, shop);
    }
}

// A script word and what follows it, as ScanScriptLine sees it.
struct ScriptCommand {
    ScriptWord word;
    char prefix; // 'm', 'o', 'w' or '%' (the owner's own)
};

// Splits the three ways a command is written: "%load%" gives Load with '%', "mload" gives Load
// with 'm', and "attach" and "detach" stand bare with no prefix. Other words give nullopt, and so
// their line names nothing.
std::optional<ScriptCommand> ScriptCommandOf(std::string_view word) {
    char prefix = 0;
    if (word.size() > 2 && word.front() == '%' && word.back() == '%') {
        word = word.substr(1, word.size() - 2);
        prefix = '%';
    } else if (word == "attach") {
        return ScriptCommand{ScriptWord::Attach, 0};
    } else if (word == "detach") {
        return ScriptCommand{ScriptWord::Detach, 0};
    } else if (word.size() > 1 && (word[0] == 'm' || word[0] == 'o' || word[0] == 'w')) {
        prefix = word[0];
        word.remove_prefix(1);
    } else {
        return std::nullopt;
    }
    static constexpr std::pair<std::string_view, ScriptWord> Table[] = {
        {"load", ScriptWord::Load},         {"teleport", ScriptWord::Teleport},
        {"door", ScriptWord::Door},         {"at", ScriptWord::At},
        {"goto", ScriptWord::Goto},         {"transform", ScriptWord::Transform},
        {"zoneecho", ScriptWord::ZoneEcho},
    };
    for (const auto& [name, command] : Table) {
        // "goto" is taken with the 'm' prefix alone: "mgoto" is a command here, "ogoto" and
        // "%goto%" are not.
        if (word == name && !(command == ScriptWord::Goto && prefix != 'm')) {
            return ScriptCommand{command, prefix};
        }
    }
    return std::nullopt;
}

// True for a beginning of `of`: "m" and "mob" match "mob", but "mobile" and an empty word do not.
bool Abbreviates(std::string_view word, std::string_view of) {
    return !word.empty() && word.size() <= of.size() && of.substr(0, word.size()) == word;
}

// The numbers one line of a script names. `attach` is the trigger's attach type: 0
// mobiles, 1 objects, 2 rooms.
void ScanScriptLine(Walker& walk, std::string_view line, std::uint32_t offset, int attach,
                    NumberUse context) {
    const Words<5> words(line, offset);
    // Each command read here needs at least one word after it.
    if (words.count < 2) {
        return;
    }
    const std::optional<ScriptCommand> command = ScriptCommandOf(words[0]->text);
    if (!command) {
        return;
    }
    context.detail = static_cast<char>(command->word);
    // Adds word i under the script word given, which may differ from the command's own, as for the
    // two parts of a door. A missing word or a variable in place of a number adds nothing.
    const auto number = [&](std::size_t i, WorldKind kind, ScriptWord as) {
        NumberUse use = context;
        use.detail = static_cast<char>(as);
        walk.addNumber(words[i], kind, NumberRole::Script, use, -1, -1);
    };
    switch (command->word) {
    case ScriptWord::Load:
        if (words.count >= 3 && Abbreviates(words[1]->text, "mob")) {
            number(2, WorldKind::Mobiles, command->word);
        } else if (words.count >= 3 && Abbreviates(words[1]->text, "obj")) {
            number(2, WorldKind::Objects, command->word);
        }
        break;
    case ScriptWord::Teleport:
        // Word 1 is who is moved and word 2 the room: "mteleport all 3001" names room 3001.
        number(2, WorldKind::Rooms, command->word);
        break;
    case ScriptWord::Door:
        // One line can name two records: "wdoor 3001 north room 3002" gives room 3001 as Door and
        // room 3002 as DoorRoom. After "key" the last word is an object instead.
        number(1, WorldKind::Rooms, command->word);
        if (words.count >= 5 && words[3]->text == "room") {
            number(4, WorldKind::Rooms, ScriptWord::DoorRoom);
        } else if (words.count >= 5 && words[3]->text == "key") {
            number(4, WorldKind::Objects, ScriptWord::DoorKey);
        }
        break;
    case ScriptWord::At:
    case ScriptWord::Goto:
    case ScriptWord::ZoneEcho:
        number(1, WorldKind::Rooms, command->word);
        break;
    case ScriptWord::Transform: {
        // The kind of the target follows the owner. The prefix 'm' or 'o' says it outright; '%'
        // leaves it to the attach type, where 1 means an object.
        const char owner = command->prefix == '%' ? (attach == 1 ? 'o' : 'm') : command->prefix;
        if (owner == 'w') {
            break;
        }
        Word target = *words[1];
        if (target.text.starts_with('-')) { // keeps the mobile's hit points
            // The "-" is cut off and the offset moved with it, so that the use covers the digits
            // alone: "-3005" names mobile 3005, and rewriting its bytes keeps the sign.
            target.text.remove_prefix(1);
            ++target.offset;
        }
        if (const std::optional<std::int32_t> vnum = NumberOf(target.text); vnum && *vnum >= 0) {
            walk.add(target, owner == 'o' ? WorldKind::Objects : WorldKind::Mobiles,
                     NumberRole::Script, *vnum, context);
        }
        break;
    }
    case ScriptWord::Attach:
    case ScriptWord::Detach:
        number(1, WorldKind::Triggers, command->word);
        break;
    default:
        break;
    }
}

void ScanTriggers(Walker& walk) {
    std::string_view found;
    std::uint32_t offset = 0;
    NumberUse trigger;
    while (walk.dataLine(found, offset)) {
        if (found.starts_with('$')) {
            return;
        }
        if (!walk.record(found, offset, WorldKind::Triggers, trigger)) {
            continue;
        }
        if (!walk.skipString() || !walk.dataLine(found, offset)) {
            return;
        }
        // The attach type is the first word of this line; one that is missing or no number counts
        // as 0. The string after the line is the trigger's argument.
        const Words<1> attach(found, offset);
        const int type = attach[0] != nullptr ? NumberOf(attach[0]->text).value_or(0) : 0;
        if (!walk.skipString()) {
            return;
        }
        // Counts from 1 and takes blank and "*" lines as well, so the number matches the line
        // within the script.
        for (int scriptLine = 1; !walk.atEnd(); ++scriptLine) {
            std::string_view line = walk.line(offset);
            const std::size_t tilde = line.find('~');
            NumberUse at = trigger;
            at.argument = scriptLine;
            // The part before "~" is still a script line and is scanned too; with no "~" the
            // substr takes the whole line.
            ScanScriptLine(walk, line.substr(0, tilde), offset, type, at);
            if (tilde != std::string_view::npos) {
                break;
            }
        }
    }
}

void ScanQuests(Walker& walk) {
    std::string_view found;
    std::uint32_t offset = 0;
    NumberUse quest;
    while (walk.dataLine(found, offset)) {
        if (found.starts_with('$')) {
            return;
        }
        if (!walk.record(found, offset, WorldKind::Quests, quest)) {
            continue;
        }
        for (int i = 0; i < 5; ++i) {
            if (!walk.skipString()) {
                return;
            }
        }
        if (!walk.dataLine(found, offset)) {
            return;
        }
        // type, questmaster, flags, target, previous, next, prerequisite
        const Words<7> head(found, offset);
        // A type that cannot be read becomes -1, which matches none of the types below and leaves
        // the target a mobile.
        const std::int32_t type =
            head[0] != nullptr ? NumberOf(head[0]->text).value_or(-1) : std::int32_t{-1};
        walk.addNumber(head[1], WorldKind::Mobiles, NumberRole::QuestMaster, quest);
        constexpr int ObjectFind = 0, RoomFind = 1, ObjectReturn = 5, RoomClear = 6;
        const WorldKind target = type == ObjectFind || type == ObjectReturn ? WorldKind::Objects
                                 : type == RoomFind || type == RoomClear    ? WorldKind::Rooms
                                                                            : WorldKind::Mobiles;
        // tbaMUD's quest editor writes "nothing" as 65535, its 16 bits' top value, or -1.
        constexpr std::int32_t Nothing = 65535;
        // Both forms of "nothing" are passed over, while 0 is kept as a real number. The same
        // holds for the three fields after it.
        walk.addNumber(head[3], target, NumberRole::QuestTarget, quest, -1, Nothing);
        walk.addNumber(head[4], WorldKind::Quests, NumberRole::QuestPrevious, quest, -1, Nothing);
        walk.addNumber(head[5], WorldKind::Quests, NumberRole::QuestNext, quest, -1, Nothing);
        walk.addNumber(head[6], WorldKind::Objects, NumberRole::QuestPrereq, quest, -1, Nothing);
        if (!walk.dataLine(found, offset)) {
            return;
        }
        // The sixth number of this line is a mobile only for a quest of type 5; for other types
        // the line is passed unread.
        if (type == ObjectReturn) {
            walk.addNumber(Words<6>(found, offset)[5], WorldKind::Mobiles,
                           NumberRole::QuestReturnMob, quest);
        }
        if (!walk.dataLine(found, offset)) {
            return;
        }
        // gold, experience, object
        walk.addNumber(Words<3>(found, offset)[2], WorldKind::Objects, NumberRole::QuestReward,
                       quest, -1, Nothing);
    }
}

// shopLists matters to shops alone; the other readers do not take it.
void Scan(Walker& walk, WorldKind kind, bool shopLists) {
    switch (kind) {
    case WorldKind::Rooms:
        ScanRooms(walk);
        break;
    case WorldKind::Mobiles:
        ScanMobiles(walk);
        break;
    case WorldKind::Objects:
        ScanObjects(walk);
        break;
    case WorldKind::Zones:
        ScanZone(walk);
        break;
    case WorldKind::Shops:
        ScanShops(walk, shopLists);
        break;
    case WorldKind::Triggers:
        ScanTriggers(walk);
        break;
    case WorldKind::Quests:
        ScanQuests(walk);
        break;
    }
}

} // namespace

std::vector<NumberUse> ScanNumbers(WorldKind kind, std::string_view text) {
    std::vector<NumberUse> uses;
    Walker walk(text, uses);
    // Only the form of CircleMUD 3 (and tbaMUD) lists its products and rooms up to a -1.
    Scan(walk, kind, text.substr(0, text.find('\n')).find("v3.0") != std::string_view::npos);
    return uses;
}

// A shop's text cut from its file has no header line to tell the form by, so the form with lists
// is taken for granted.
std::vector<NumberUse> ScanRecordNumbers(WorldKind kind, std::string_view text, RecordAt at) {
    std::vector<NumberUse> uses;
    Walker walk(text, uses, at);
    Scan(walk, kind, true);
    return uses;
}

// Takes NumberUse's detail, which holds a ScriptWord as a plain char. A value that is none of them
// falls through to "script".
const char* ScriptWordName(char word) {
    switch (static_cast<ScriptWord>(word)) {
    case ScriptWord::Load:
        return "load";
    case ScriptWord::Teleport:
        return "teleport";
    case ScriptWord::Door:
        return "door";
    case ScriptWord::DoorRoom:
        return "door ... room";
    case ScriptWord::DoorKey:
        return "door ... key";
    case ScriptWord::At:
        return "at";
    case ScriptWord::Goto:
        return "goto";
    case ScriptWord::Transform:
        return "transform";
    case ScriptWord::ZoneEcho:
        return "zoneecho";
    case ScriptWord::Attach:
        return "attach";
    case ScriptWord::Detach:
        return "detach";
    }
    return "script";
}

} // namespace zw
