/*
 * Walks a world file's bytes from front to back, handing out lines, comma-separated fields and
 * tilde texts, then cuts lines into pieces and numbers, and writes texts so that they read back
 * the same. The reads share a position and a line number that must move together: an LF passed
 * without counting it makes later errors name the wrong line. Lines, fields and pieces are views
 * into the caller's bytes, which must outlive them, while tilde texts are copies. Failures leave
 * as a ParseError thrown by FailAt.
 */
#include "core/TextReader.h"

#include <algorithm>
#include <limits>

namespace zw {

namespace {

// CR is no blank, so a CR outside a line break stays in its piece and makes a number there fail.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// How many LFs `text` holds, found with memchr: a text's lines are long enough that
// skipping from one to the next is quicker than looking at every byte.
int CountLineBreaks(std::string_view text) {
    int count = 0;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos;
         at = text.find('\n', at + 1)) {
        ++count;
    }
    return count;
}

// The longest text a message quotes; longer ones are cut and end in "...".
constexpr std::size_t QuoteLimit = 60;

} // namespace

std::string QuoteFound(std::string_view text) {
    std::string out = "'";
    // The cut is made on the raw bytes, before escaping, so that an escape such as "\x1b" is not
    // cut in half.
    if (text.size() > QuoteLimit) {
        out += EscapeControlBytes(text.substr(0, QuoteLimit), true);
        out += "...";
    } else {
        out += EscapeControlBytes(text, true);
    }
    out += "'";
    return out;
}

// ---------------------------------------------------------------------------------------
// TextReader

TextReader::TextReader(std::string_view data, std::string fileName)
    : data_(data), fileName_(std::move(fileName)) {
    // The first line break alone sets the style; a file with mixed line ends still reads, since
    // breakLength takes both forms anywhere.
    const std::size_t firstBreak = data_.find('\n');
    if (firstBreak != std::string_view::npos) {
        lineEnd_ = (firstBreak > 0 && data_[firstBreak - 1] == '\r') ? LineEnd::CRLF : LineEnd::LF;
    } else if (data_.find('\r') != std::string_view::npos) {
        FailAt(1, "expected lines ending in LF or CR LF, found lines ending in CR alone (the line "
                  "ends of old Macintosh files); convert the file's line ends first");
    }
}

void TextReader::SkipCommentLines() {
    const std::size_t size = data_.size();
    if (pos_ > 0 && data_[pos_ - 1] != '\n') {
        return; // within a line, after a comma
    }
    // The CR stands for the empty line of a CR LF file. A line that begins with a blank is not
    // skipped, even if a "*" follows.
    while (pos_ < size && (data_[pos_] == '*' || data_[pos_] == '\n' || data_[pos_] == '\r')) {
        const std::size_t nl = data_.find('\n', pos_);
        if (nl == std::string_view::npos) {
            pos_ = size;
            return;
        }
        pos_ = nl + 1;
        ++line_;
    }
}

void TextReader::SkipRestOfLine() {
    const std::size_t nl = data_.find('\n', pos_);
    if (nl == std::string_view::npos) {
        pos_ = data_.size();
        return;
    }
    pos_ = nl + 1;
    ++line_;
}

// The bytes of the line break at `at`, 0 when there is none. A CR without an LF behind it gives 0,
// so the reads keep it as part of the line.
std::size_t TextReader::breakLength(std::size_t at) const {
    if (at >= data_.size()) {
        return 0;
    }
    if (data_[at] == '\n') {
        return 1;
    }
    if (data_[at] == '\r' && at + 1 < data_.size() && data_[at + 1] == '\n') {
        return 2;
    }
    return 0;
}

int TextReader::endLine() const {
    // At the end of a file whose last line ends in a line break, the next read would start
    // on a line that an editor does not show: name the last line instead.
    if (line_ > 1 && !data_.empty() && data_.back() == '\n') {
        return line_ - 1;
    }
    return line_;
}

void TextReader::FailAtEnd(std::string_view what) const {
    FailAt(endLine(), "expected " + std::string(what) + ", found the end of the file");
}

// Leading blanks are dropped but remembered in indented_; trailing ones are kept. An empty line
// gives an empty text and is still consumed, so only a read at the end of the file fails.
std::string_view TextReader::ReadLine(std::string_view what) {
    if (atEnd()) {
        FailAtEnd(what);
    }
    const std::size_t size = data_.size();
    const std::size_t first = pos_;
    while (pos_ < size && IsBlank(data_[pos_])) {
        ++pos_;
    }
    indented_ = pos_ > first;
    const std::size_t start = pos_;
    while (pos_ < size && breakLength(pos_) == 0) {
        ++pos_;
    }
    const std::string_view text = data_.substr(start, pos_ - start);
    if (const std::size_t n = breakLength(pos_); n > 0) {
        pos_ += n;
        ++line_;
    }
    return text;
}

// Read one after another, `12,"a, b" x,7` gives "12", "a, b" and "7": the comma within the quotes
// separates nothing, and the x is dropped. A line "5," gives "5" and then an empty field, because
// the comma leaves the line break to the next read.
std::string_view TextReader::ReadField(std::string_view what) {
    if (atEnd()) {
        FailAtEnd(what);
    }
    const std::size_t size = data_.size();
    const std::size_t first = pos_;
    while (pos_ < size && IsBlank(data_[pos_])) {
        ++pos_;
    }
    indented_ = pos_ > first;

    std::string_view text;
    if (pos_ < size && data_[pos_] == '"') {
        // A quoted text runs to the next double quote on its line (an unclosed one to the
        // end of the line, so that a stray quote cannot swallow the rest of the file).
        // What follows the closing quote up to the comma or the line's end is dropped.
        const std::size_t start = ++pos_;
        while (pos_ < size && data_[pos_] != '"' && breakLength(pos_) == 0) {
            ++pos_;
        }
        text = data_.substr(start, pos_ - start);
        while (pos_ < size && data_[pos_] != ',' && breakLength(pos_) == 0) {
            ++pos_;
        }
    } else {
        const std::size_t start = pos_;
        while (pos_ < size && data_[pos_] != ',' && breakLength(pos_) == 0) {
            ++pos_;
        }
        text = data_.substr(start, pos_ - start);
    }

    if (pos_ < size && data_[pos_] == ',') {
        ++pos_; // the rest of this line is what the next read returns
    } else if (const std::size_t n = breakLength(pos_); n > 0) {
        pos_ += n;
        ++line_;
    }
    return text;
}

// Finds the "~" that ends the text at pos_ without consuming anything. `breaks` is the number of
// LFs before it, or -1 in CircleMUD's grammar, where ReadTildeText counts them itself. For
// "a~b\nc~\n" read from 0, CircleMUD's grammar gives 1, tbaMUD's gives 5 with `breaks` 1.
std::size_t TextReader::closingTilde(int& breaks) const {
    breaks = -1;
    if (dialect_ == Dialect::Circle) {
        return data_.find('~', pos_);
    }
    // tbaMUD: the line whose last byte before its line break (and any CRs) is a "~".
    breaks = 0;
    std::size_t from = pos_;
    for (; from < data_.size(); ++breaks) {
        std::size_t nl = data_.find('\n', from);
        const std::size_t next = nl == std::string_view::npos ? data_.size() : nl + 1;
        std::size_t end = nl == std::string_view::npos ? data_.size() : nl;
        while (end > from && data_[end - 1] == '\r') {
            --end;
        }
        if (end > from && data_[end - 1] == '~') {
            return end - 1;
        }
        from = next;
    }
    return std::string_view::npos;
}

std::string TextReader::ReadTilde(std::string_view what) {
    return ReadTildeText(what, texts_ == Texts::Kept);
}

std::string TextReader::ReadName(std::string_view what) {
    return ReadTildeText(what, texts_ != Texts::Skipped);
}

// Moves just past the "~" and leaves the rest of its line unread, for SkipRestOfLine. With `keep`
// false the result is empty, but the end is still found and the lines counted, so that later reads
// and their errors stay in step.
std::string TextReader::ReadTildeText(std::string_view what, bool keep) {
    if (atEnd()) {
        FailAtEnd(std::string(what) + " ending in '~'");
    }
    const int startLine = line_;
    int breaks = -1;
    const std::size_t tilde = closingTilde(breaks);
    if (tilde == std::string_view::npos) {
        FailAt(startLine, "expected " + std::string(what) +
                              (dialect_ == Dialect::Circle
                                   ? " ending in '~', found no '~' up to the end of the file"
                                   : " ending in '~', found no line ending in '~' up to the end "
                                     "of the file"));
    }
    // When the first "~" ends its line, tbaMUD's rule finds the same one. The flag stays true only
    // while this held for each text so far, and once false it stays so; turnTba depends on it.
    if (dialect_ == Dialect::Circle && tildesAgree_) {
        std::size_t after = tilde + 1;
        while (after < data_.size() && data_[after] == '\r') {
            ++after;
        }
        tildesAgree_ = after == data_.size() || data_[after] == '\n';
    }
    const std::string_view raw = data_.substr(pos_, tilde - pos_);
    // A text ending in a lone CR is written with its "~" behind it in either case.
    tildeClosedText_ = !raw.empty() && raw.back() != '\n' && raw.back() != '\r';
    tildeTextEmpty_ = raw.empty();
    pos_ = tilde + 1;

    if (!keep) {
        line_ += breaks >= 0 ? breaks : CountLineBreaks(raw);
        return {};
    }
    if (raw.find('\r') == std::string_view::npos) {
        // No CR to drop (the common case): the text is the bytes as they stand, taken at
        // once rather than line by line.
        line_ += breaks >= 0 ? breaks : CountLineBreaks(raw);
        return std::string(raw);
    }
    std::string text;
    text.reserve(raw.size());
    std::size_t from = 0;
    while (from < raw.size()) {
        const std::size_t nl = raw.find('\n', from);
        if (nl == std::string_view::npos) {
            text.append(raw.substr(from));
            break;
        }
        ++line_;
        // CR LF becomes "\n"; a CR not followed by LF is a byte of the text and stays.
        const std::size_t end = (nl > from && raw[nl - 1] == '\r') ? nl - 1 : nl;
        text.append(raw.substr(from, end - from));
        text += '\n';
        from = nl + 1;
    }
    return text;
}

// Changes the grammar in mid-file without reading anything again, which is right only while the
// texts already read would have ended at the same "~" under tbaMUD's rule. On false nothing has
// changed; a reader already in tbaMUD's grammar gets false too.
bool TextReader::turnTba() {
    if (dialect_ != Dialect::Circle || !mayTurnTba_ || !tildesAgree_ || circleOnly_) {
        return false;
    }
    dialect_ = Dialect::Tba;
    return true;
}

// "A room.\n" gives "A room.", while "A room.\n\n" keeps one line break and with it the empty last
// line.
std::string TextReader::ReadDescription(std::string_view what) {
    std::string text = ReadTilde(what);
    // Exactly one line break directly before the "~" belongs to the format, whichever form
    // it had in the file; a "~" behind text on the same line drops nothing.
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

// After a whole line is read, line_ is already the number of the next one: to blame the line just
// read, keep its number and use FailAt.
void TextReader::Fail(const std::string& message) const {
    FailAt(line_, message);
}

// Must not return: Piece has no value to give after its call, and ToInt would go on with a number
// that failed.
void TextReader::FailAt(int line, const std::string& message) const {
    throw ParseError(Error{fileName_, line, message});
}

// ---------------------------------------------------------------------------------------
// Pieces and numbers

Pieces SplitBlanks(std::string_view line) {
    Pieces pieces;
    std::string_view* out = pieces.inPlace_.data();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) {
            ++i;
        }
        if (i == start) {
            break;
        }
        // Up to Pieces::InPlace pieces lie in the object itself. The next one moves them all to
        // onHeap_, which then holds the whole list, so that it stays one run in memory.
        if (pieces.size_ == Pieces::InPlace) {
            pieces.onHeap_.assign(out, out + Pieces::InPlace);
        }
        if (pieces.size_ < Pieces::InPlace) {
            out[pieces.size_] = line.substr(start, i - start);
        } else {
            pieces.onHeap_.push_back(line.substr(start, i - start));
        }
        ++pieces.size_;
    }
    return pieces;
}

// Cuts the piece at index `lastNumber` where its number stops, as sscanf's "%d" would: with 2, "0
// 0 10abc" gives "0", "0", "10" and "abc". A piece that is all number, or begins with none, stays
// whole. After a cut, the later pieces stand one index higher.
Pieces SplitBlanks(std::string_view line, std::size_t lastNumber) {
    Pieces pieces = SplitBlanks(line);
    if (lastNumber >= pieces.size()) {
        return pieces;
    }
    const std::string_view piece = pieces[lastNumber];
    std::size_t end = piece.starts_with('-') || piece.starts_with('+') ? 1 : 0;
    const std::size_t digits = end;
    while (end < piece.size() && piece[end] >= '0' && piece[end] <= '9') {
        ++end;
    }
    if (end == digits || end == piece.size()) {
        return pieces;
    }
    std::vector<std::string_view> all(pieces.begin(), pieces.end());
    all[lastNumber] = piece.substr(0, end);
    all.insert(all.begin() + static_cast<std::ptrdiff_t>(lastNumber) + 1, piece.substr(end));
    Pieces cut;
    cut.size_ = all.size();
    if (all.size() <= Pieces::InPlace) {
        std::copy(all.begin(), all.end(), cut.inPlace_.begin());
    } else {
        cut.onHeap_ = std::move(all);
    }
    return cut;
}

// A number with other text stuck to it counts but ends the count: "1 2x 3" gives 2, as the x stops
// the scan, and "1 x" gives 1.
std::size_t ScannedNumbers(std::string_view line, std::size_t most) {
    std::size_t count = 0;
    for (const std::string_view piece : SplitBlanks(line)) {
        if (count == most) {
            break;
        }
        std::size_t end = piece.starts_with('-') || piece.starts_with('+') ? 1 : 0;
        const std::size_t digits = end;
        while (end < piece.size() && piece[end] >= '0' && piece[end] <= '9') {
            ++end;
        }
        if (end == digits) {
            break;
        }
        ++count;
        if (end != piece.size()) {
            break;
        }
    }
    return count;
}

// "a  b" gives "a", "" and "b", and an empty line gives one empty piece. A tab separates nothing
// here, unlike in SplitBlanks.
std::vector<std::string_view> SplitSingleBlanks(std::string_view line) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = line.find(' ', start);
        if (blank == std::string_view::npos) {
            pieces.push_back(line.substr(start));
            return pieces;
        }
        pieces.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
}

std::string_view TrimTrailingBlanks(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(0, end);
}

namespace {

// Converts decimal text with an optional sign into [low, high]; reports which way it
// failed through `fits`.
bool ParseDecimal(std::string_view text, long long low, long long high, long long& value,
                  bool& fits) {
    fits = true;
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        return false;
    }
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return false;
        }
        // For 32 bits, high + 1 is 2147483648, the magnitude of the lowest value, so "-2147483648"
        // passes. One more digit from there still fits a long long easily. Checking goes on so
        // that "99999999999x" is reported as no number, not as out of range.
        if (magnitude <= high + 1) { // stop growing once out of range; keep checking digits
            magnitude = magnitude * 10 + (c - '0');
        }
    }
    value = negative ? -magnitude : magnitude;
    if (value < low || value > high) {
        fits = false;
        return false;
    }
    return true;
}

template <typename Int>
Int ToInt(const TextReader& in, int line, std::string_view text, std::string_view what) {
    constexpr long long low = std::numeric_limits<Int>::min();
    constexpr long long high = std::numeric_limits<Int>::max();
    long long value = 0;
    bool fits = true;
    if (!ParseDecimal(text, low, high, value, fits)) {
        std::string expected = "expected " + std::string(what) + " as a number";
        // Only a real number outside the range gets the bounds: "40000" read as 16 bits adds "from
        // -32768 to 32767", "x" does not.
        if (!fits) {
            expected += " from " + std::to_string(low) + " to " + std::to_string(high);
        }
        in.FailAt(line, expected + ", found " + QuoteFound(text));
    }
    return static_cast<Int>(value);
}

} // namespace

std::int32_t ToInt32(const TextReader& in, int line, std::string_view text, std::string_view what) {
    return ToInt<std::int32_t>(in, line, text, what);
}

std::int16_t ToInt16(const TextReader& in, int line, std::string_view text, std::string_view what) {
    return ToInt<std::int16_t>(in, line, text, what);
}

std::string_view Piece(const TextReader& in, int line, std::span<const std::string_view> pieces,
                       std::size_t index, std::string_view what) {
    if (index < pieces.size()) {
        return pieces[index];
    }
    if (pieces.empty()) {
        in.FailAt(line, "expected " + std::string(what) + ", found an empty line");
    }
    // The quote runs from the first piece to the last with the blanks between them, so the pieces
    // must be views into one line, in its order.
    const char* begin = pieces.front().data();
    const char* end = pieces.back().data() + pieces.back().size();
    in.FailAt(line, "expected " + std::string(what) + " after " +
                        QuoteFound(std::string_view(begin, static_cast<std::size_t>(end - begin))) +
                        ", found the end of the line");
}

void NoMorePieces(const TextReader& in, int line, std::span<const std::string_view> pieces,
                  std::size_t count, std::string_view what) {
    if (pieces.size() <= count) {
        return;
    }
    const char* begin = pieces[count].data();
    const char* end = pieces.back().data() + pieces.back().size();
    in.FailAt(line, "expected the end of the line after " + std::string(what) + ", found " +
                        QuoteFound(std::string_view(begin, static_cast<std::size_t>(end - begin))));
}

// ---------------------------------------------------------------------------------------
// Writing

void TextWriter::Text(std::string_view text) {
    // Texts carry "\n" whichever style is written. In CR LF style a CR already before it stays,
    // giving "\r\r\n", of which the reader drops one CR.
    if (style_ == LineEnd::LF) {
        out_.append(text);
        return;
    }
    std::size_t from = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', from);
        if (nl == std::string_view::npos) {
            out_.append(text.substr(from));
            return;
        }
        out_.append(text.substr(from, nl - from));
        out_ += "\r\n";
        from = nl + 1;
    }
}

std::string TextWriter::str() const {
    // In LF style, a CR of the text that stands before an LF would read back as part of the line
    // break and be lost. The whole output then turns to CR LF: "a\r\n" becomes "a\r\r\n", which
    // reads back with its CR.
    if (style_ == LineEnd::CRLF || out_.find("\r\n") == std::string::npos) {
        return out_;
    }
    std::string crlf;
    crlf.reserve(out_.size() + out_.size() / 32);
    for (char c : out_) {
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    return crlf;
}

void TextWriter::Description(std::string_view text) {
    // A line break after this last CR would make the two a CR LF and lose the CR, so the "~"
    // follows it directly; ReadDescription then finds no line break to drop.
    if (style_ == LineEnd::LF && !text.empty() && text.back() == '\r') {
        Text(text);
        Line("~");
        return;
    }
    if (!text.empty()) {
        Line(text);
    }
    Line("~");
}

} // namespace zw
