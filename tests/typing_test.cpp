// Typed entry: UTF-8 text kept as plain letters, refused characters, the
// length limit on the letters kept, and the text console's cursor.
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "kit/kit.h"
#include "platform/typing.h"

namespace bn {
namespace {

using test::Headless;

TEST(Typing, PlainLettersOfTypedCharacters) {
    struct Case {
        char32_t c;
        const char* kept;
    };
    const Case cases[] = {
        {U'A', "A"},   {U' ', " "},   {U'~', "~"},    {U'\t', ""},    {0x7F, ""},     {U'é', "e"},
        {U'Ñ', "N"},   {U'ß', "ss"},  {U'Å', "A"},    {U'ø', "o"},    {U'Æ', "AE"},   {U'æ', "ae"},
        {U'Œ', "OE"},  {U'ł', "l"},   {U'Ł', "L"},    {U'Þ', "TH"},   {U'ð', "d"},    {U'ÿ', "y"},
        {U'Ā', "A"},   {U'ž', "z"},   {U'ſ', "s"},    {U'ı', "i"},    {U'Ĳ', "IJ"},   {U'ș', "s"},
        {U'Ț', "T"},   {U'ẞ', "SS"},  {U'×', ""},     {U'÷', ""},     {U'¿', ""},     {0xA0, ""},
        {U'€', ""},    {U'王', ""},   {U'😀', ""},     {U'Ω', ""},     {0x80, ""},     {0x180, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PlainLetters(c.c), c.kept) << static_cast<std::uint32_t>(c.c);
    // Every letter of the two Latin blocks is kept as one or two plain letters.
    for (char32_t c = 0xC0; c < 0x180; ++c) {
        const std::string_view kept = PlainLetters(c);
        if (c == 0xD7 || c == 0xF7) continue;
        EXPECT_TRUE(kept.size() == 1 || kept.size() == 2) << static_cast<std::uint32_t>(c);
        for (char l : kept) EXPECT_TRUE((l >= 'A' && l <= 'Z') || (l >= 'a' && l <= 'z') || l == '\'') << kept;
    }
}

// The characters a byte string reads as: kBadCharacter (written 0) for bytes
// that form none.
std::vector<char32_t> Characters(std::string_view bytes) {
    std::vector<char32_t> out;
    Utf8Reader reader;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto step = reader.Push(static_cast<unsigned char>(bytes[i]));
        if (step.byteUsed) ++i;
        if (step.character) out.push_back(*step.character == Utf8Reader::kBadCharacter ? 0 : *step.character);
    }
    return out;
}

TEST(Typing, Utf8IsReadOneByteAtATime) {
    EXPECT_EQ(Characters("Jos\xC3\xA9"), (std::vector<char32_t>{U'J', U'o', U's', U'é'}));
    EXPECT_EQ(Characters("\xE7\x8E\x8B\xF0\x9F\x98\x80"), (std::vector<char32_t>{U'王', U'😀'}));
    // A stray continuation byte, bytes that never start a character, a
    // sequence cut short by the next character, overlong and surrogate forms.
    EXPECT_EQ(Characters("\x80" "A"), (std::vector<char32_t>{0, U'A'}));
    EXPECT_EQ(Characters("\xFF\xFE"), (std::vector<char32_t>{0, 0}));
    EXPECT_EQ(Characters("\xC3" "B"), (std::vector<char32_t>{0, U'B'}));
    EXPECT_EQ(Characters("\xE7\x8E\r"), (std::vector<char32_t>{0, U'\r'}));
    EXPECT_EQ(Characters("\xC0\xAF"), (std::vector<char32_t>{0}));
    EXPECT_EQ(Characters("\xE0\x83\xA9"), (std::vector<char32_t>{0}));
    EXPECT_EQ(Characters("\xED\xA0\x80"), (std::vector<char32_t>{0}));
    EXPECT_EQ(Characters("\xF4\x90\x80\x80"), (std::vector<char32_t>{0}));

    EXPECT_EQ(FirstCharacterSize("\xC3\xA9x"), 2u);
    EXPECT_EQ(FirstCharacterSize("\xF0\x9F\x98\x80"), 4u);
    EXPECT_EQ(FirstCharacterSize("\xF0\x9F"), 2u);
    EXPECT_EQ(FirstCharacterSize("\xA9x"), 1u);
    EXPECT_EQ(FirstCharacterSize(""), 0u);
}

// A typed line through the headless player: what is kept, shown, traced and
// recorded.
TEST(Typing, TypedLinesKeepPlainLettersWithinTheLimit) {
    struct Case {
        const char* what;
        std::string script;
        int limit;
        std::string kept;
    };
    const Case cases[] = {
        {"accents", "type José Núñez\n", 20, "Jose Nunez"},
        {"ligatures and strokes", "type Ærøskøbing Œuvre Łódź Straße\n", 40, "AEroskobing OEuvre Lodz Strasse"},
        {"emoji and CJK refused", "type 😀王\n", 20, ""},
        {"a mixed line", "type Å1😀-ø王 ñ!\n", 20, "A1-o n!"},
        {"the limit counts the letters kept", "type ééééé\n", 3, "eee"},
        {"a sharp s counts 2", "type ßßß\n", 4, "ssss"},
        {"a sharp s that does not fit", "type Straße\n", 5, "Strae"},
        {"bytes that are no UTF-8", "type A\xFF\xC3" "B\x80\n", 20, "AB"},
        {"a sequence cut by the Enter", "type AB\xE7\x8E\n", 20, "AB"},
        {"Backspace takes one letter of a sharp s", "key ß\nkey BACKSPACE\nkey a\nkey ENTER\n", 20, "sa"},
        {"Backspace after a refused character", "key Z\nkey 😀\nkey BACKSPACE\nkey é\nkey ENTER\n", 20, "e"},
        {"a key sends its whole character", "key Ü\nkey ENTER\n", 20, "U"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Headless h(c.script);
        std::ostringstream recording;
        SetRecording(&recording);
        std::string line;
        h.Run([&] {
            ConsoleWindow(7, 6, 50, 7);
            line = ConsoleReadLine(c.limit);
        });
        SetRecording(nullptr);
        EXPECT_EQ(line, c.kept);
        // The transcript holds the wait and the line kept, nothing else.
        EXPECT_EQ(h.Lines(), (std::vector<std::string>{"wait line", "input line \"" + c.kept + "\""}));
        EXPECT_EQ(recording.str(), "type " + c.kept + "\n");
        // The screen shows the letters kept and nothing else: no refused
        // character, no cursor.
        const Framebuffer typed = Screen();
        ClearDevice();
        ConsoleWindow(7, 6, 50, 7);
        ConsoleWrite(c.kept);
        EXPECT_TRUE(typed.pixels == Screen().pixels);
    }
}

TEST(Typing, KeysKeepOnePlainLetterAndRefuseTheRest) {
    Headless h("key é\nkey ß\nkey 王\nkey Y\nkey ø\n");
    std::ostringstream recording;
    SetRecording(&recording);
    char first = 0, second = 0, third = 0;
    h.Run([&] {
        first = ConsoleReadKey();
        second = ConsoleReadKey();  // the sharp s and the CJK character are refused: Y
        third = ConsoleReadKey();
    });
    SetRecording(nullptr);
    EXPECT_EQ(first, 'e');
    EXPECT_EQ(second, 'Y');
    EXPECT_EQ(third, 'o');
    EXPECT_EQ(recording.str(), "key e\nkey Y\nkey o\n");
    EXPECT_EQ(h.Find("input key").size(), 3u);
}

// A back end that types the given bytes and keeps the screen it was shown at
// each read.
class TypingBackend final : public Backend {
public:
    explicit TypingBackend(std::string bytes) : bytes_(std::move(bytes)) {}
    std::vector<Framebuffer> shown;

    char ReadChar(const Framebuffer& fb) override {
        shown.push_back(fb);
        if (next_ >= bytes_.size()) HaltProgram(90);
        return bytes_[next_++];
    }
    PointerState ReadPointer(const Framebuffer&, const KeyClicks&) override { HaltProgram(90); }
    void Present(const Framebuffer&) override {}
    void SetPointerVisible(bool) override {}
    void Delay(const Framebuffer&, int) override {}
    std::uint32_t RealMillis() override { return 0; }
    void ShowFatal(std::string_view) override {}

private:
    std::string bytes_;
    std::size_t next_ = 0;
};

// The pixels of the 8x16 console cell at column col, row row, as lines of
// colour digits.
std::string Cell(const Framebuffer& fb, int col, int row) {
    std::string s;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) s += static_cast<char>('0' + fb.At((col - 1) * 8 + x, (row - 1) * 16 + y) % 10);
        s += '\n';
    }
    return s;
}

std::string Underscore(int colour) {
    std::string s;
    for (int y = 0; y < 16; ++y) s += std::string(8, y == 13 || y == 14 ? static_cast<char>('0' + colour) : '0') + "\n";
    return s;
}

TEST(Typing, TheCursorStandsAtTheTypingPositionAndGoesAfterwards) {
    Headless h;
    auto owned = std::make_unique<TypingBackend>("AB\xF0\x9F\x98\x80\bC\r" "k");
    TypingBackend* backend = owned.get();
    SetBackend(std::move(owned));
    // A picture under the window's second row, so that what the cursor covers
    // shows.
    SetFillStyle(FillPattern::Solid, 5);
    Bar(48, 96, 399, 111);
    const Framebuffer before = Screen();
    std::string line;
    char key = 0;
    const auto result = h.Run([&] {
        ConsoleSetColours(kLightBlue, kBlack);
        ConsoleWindow(7, 6, 50, 7);
        line = ConsoleReadLine(20);
        key = ConsoleReadKey();
    });
    EXPECT_FALSE(result.halted);
    EXPECT_EQ(line, "AC");
    EXPECT_EQ(key, 'k');
    // One screen per byte read: A, B, the four bytes of the emoji, Backspace,
    // C, Enter, then the key.
    ASSERT_EQ(backend->shown.size(), 10u);
    const auto& shown = backend->shown;
    // An underscore in the text colour on the window's background, at column 7
    // of row 6 first, then after each letter kept.
    EXPECT_EQ(Cell(shown[0], 7, 6), Underscore(kLightBlue));
    EXPECT_EQ(Cell(shown[1], 8, 6), Underscore(kLightBlue));
    EXPECT_EQ(Cell(shown[1], 7, 6), Cell(Screen(), 7, 6));  // the A, as it stays
    EXPECT_EQ(Cell(shown[2], 9, 6), Underscore(kLightBlue));
    // The refused emoji: a question mark in reverse where the next letter goes,
    // until the next key; the Backspace takes the B.
    std::string reverse = Cell(shown[6], 9, 6);
    EXPECT_GT(std::count(reverse.begin(), reverse.end(), '0' + kLightBlue % 10), 80) << reverse;
    EXPECT_EQ(Cell(shown[7], 8, 6), Underscore(kLightBlue));
    EXPECT_EQ(Cell(shown[8], 9, 6), Underscore(kLightBlue));
    // The line ended on row 6; the key is read on row 7, over the picture.
    std::string onPicture = Underscore(kLightBlue);
    std::replace(onPicture.begin(), onPicture.end(), '0', '5');
    EXPECT_EQ(Cell(shown[9], 7, 7), onPicture);

    // Afterwards: the two letters kept, and every other pixel as it was before.
    Framebuffer expected = before;
    for (int i = 0; i < 2; ++i) {
        for (int y = 80; y < 96; ++y) {
            for (int x = 48 + 8 * i; x < 56 + 8 * i; ++x) expected.At(x, y) = Screen().At(x, y);
        }
    }
    EXPECT_TRUE(expected.pixels == Screen().pixels);
    EXPECT_EQ(h.Lines(), (std::vector<std::string>{"bar 48 96 399 111 5", "wait line", "input line \"AC\"", "wait key",
                                                   "input key \"k\""}));
}

}  // namespace
}  // namespace bn
