/*
 * Builds the lagna catalogue: a column of short values per field with one entry per sign, and
 * LagnaFieldTable, which ties each LagnaRecord member to its name, the function that gives its
 * value for a sign, a flag that is true exactly for the five fields drawn from long texts, two
 * numbers and a display label. LagnaCatalogueEntry fills a whole record by walking that table, and
 * LagnaFields returns the record's members in table order, not declaration order.
 * FillLagnaInformation finds the sign for a Vedic name and stores its entry in LagnaInformation.
 */
#include "core/LagnaInformation.h"

#include "core/Texts.h"

namespace zenthari {

namespace {

// One table per short field, one entry per sign in catalogue order.
constexpr std::array<std::string_view, SignCount> RulingPlanet = {
    "Mars",  "Venus", "Mercury", "Moon",   "Sun",    "Mercury",
    "Venus", "Mars",  "Jupiter", "Saturn", "Saturn", "Jupiter"};
// Like every column, indexed by SignIndex, so entry n belongs to the same sign as entry n of the
// Vedic and English name lists.
constexpr std::array<std::string_view, SignCount> Symbol = {
    "The Ram",    "The Bull",      "The Twins",         "The Crab",
    "The Lion",   "The Virgin",    "The Balance",       "The Scorpion",
    "The Archer", "The Crocodile", "The Water Carrier", "The Double Fish"};
// Repeats Fire, Earth, Air, Water, so a sign's element follows from its index modulo four.
constexpr std::array<std::string_view, SignCount> InbornNature = {"Fire", "Earth", "Air", "Water",
                                                                  "Fire", "Earth", "Air", "Water",
                                                                  "Fire", "Earth", "Air", "Water"};
// Differs from LuckyColors below except at index 0, where both read "Red, Brown, Copper".
constexpr std::array<std::string_view, SignCount> SignColor = {"Red, Brown, Copper",
                                                               "White",
                                                               "Green",
                                                               "Pink",
                                                               "White",
                                                               "Multicolored",
                                                               "Black",
                                                               "Reddish Brown",
                                                               "Yellowish brown",
                                                               "Multicolored",
                                                               "Deep Brown",
                                                               "Blue"};
// Cycles Movable, Fixed, Mixed, so a sign's type follows from its index modulo three.
constexpr std::array<std::string_view, SignCount> TypeOfSign = {
    "Movable", "Fixed", "Mixed", "Movable", "Fixed", "Mixed",
    "Movable", "Fixed", "Mixed", "Movable", "Fixed", "Mixed"};
// Every odd index is Female; every even index is Male except index 2, which is Female.
constexpr std::array<std::string_view, SignCount> Gender = {"Male", "Female", "Female", "Female",
                                                            "Male", "Female", "Male",   "Female",
                                                            "Male", "Female", "Male",   "Female"};
// Night for indexes 0 to 3 and 8 to 9, Day for 4 to 7 and 10 to 11.
constexpr std::array<std::string_view, SignCount> BestPeriodOfActivity = {
    "Night", "Night", "Night", "Night", "Day", "Day", "Day", "Day", "Night", "Night", "Day", "Day"};
// Only three values occur; Fruitful falls on indexes 3, 7 and 11, the same places as Water in
// InbornNature.
constexpr std::array<std::string_view, SignCount> BarrenOrFruitful = {
    "Barren",        "Semi-Fruitful", "Barren",        "Fruitful", "Barren",        "Barren",
    "Semi-Fruitful", "Fruitful",      "Semi-Fruitful", "Barren",   "Semi-Fruitful", "Fruitful"};
// Repeats every four indexes in step with InbornNature: Fire signs Kshatriya, Earth Vaisya, Air
// Sudra, Water Brahmana.
constexpr std::array<std::string_view, SignCount> SignCaste = {
    "Kshatriya", "Vaisya",   "Sudra",     "Brahmana", "Kshatriya", "Vaisya",
    "Sudra",     "Brahmana", "Kshatriya", "Vaisya",   "Sudra",     "Brahmana"};
// Repeats every three indexes in step with TypeOfSign: Movable with Dwara, Fixed with Bahya, Mixed
// with Garbha.
constexpr std::array<std::string_view, SignCount> SignPosition = {
    "Dwara", "Bahya", "Garbha", "Dwara", "Bahya", "Garbha",
    "Dwara", "Bahya", "Garbha", "Dwara", "Bahya", "Garbha"};
// Also repeats every three indexes, Mineral, Vegetable, Animal, lining up with Movable, Fixed and
// Mixed in TypeOfSign.
constexpr std::array<std::string_view, SignCount> ConstituentCharacter = {
    "Mineral (Dhatu)",   "Vegetable (Moola)", "Animal (Jeeva)",    "Mineral (Dhatu)",
    "Vegetable (Moola)", "Animal (Jeeva)",    "Mineral (Dhatu)",   "Vegetable (Moola)",
    "Animal (Jeeva)",    "Mineral (Dhatu)",   "Vegetable (Moola)", "Animal (Jeeva)"};
// Each entry is one display string with the day names joined by ", ", not a list of separate
// values.
constexpr std::array<std::string_view, SignCount> LuckyDays = {"Monday, Tuesday",
                                                               "Thursday, Friday",
                                                               "Monday, Wednesday",
                                                               "Monday, Thursday",
                                                               "Sunday, Monday",
                                                               "Wednesday, Friday",
                                                               "Friday, Wednesday, Thursday",
                                                               "Monday, Tuesday, Thursday",
                                                               "Sunday, Thursday",
                                                               "Saturday, Wednesday",
                                                               "Thursday, Friday, Saturday",
                                                               "Thursday, Monday, Tuesday"};
// Numbers kept as display text, two to four per sign.
constexpr std::array<std::string_view, SignCount> LuckyNumbers = {
    "9, 1",    "2, 8",    "3, 7",       "2, 7, 9", "1, 4, 5, 9", "2, 3, 5, 6",
    "1, 2, 4", "3, 7, 9", "3, 5, 6, 8", "6, 8, 9", "2, 3, 7, 9", "1, 3, 4"};
// Repeats every four indexes in step with InbornNature: Fire East, Earth South, Air West, Water
// North.
constexpr std::array<std::string_view, SignCount> BestDirection = {
    "East", "South", "West", "North", "East", "South",
    "West", "North", "East", "South", "West", "North"};
constexpr std::array<std::string_view, SignCount> LuckyColors = {
    "Red, Brown, Copper",  "Pink, Green", "Yellow, Purple, Blue", "White, Red, Yellow",
    "Orange, Red, Green",  "Green",       "White, Green, Yellow", "Brown, Red, Yellow, White",
    "Yellow, Gray, Brown", "Black, Blue", "Blue, Black",          "Pink, Cream"};
// Indexes that share a ruling planet share a gem: 0 and 7 Coral, 1 and 6 Diamond, 2 and 5 Emerald,
// 8 and 11 Yellow Sapphire, 9 and 10 Blue Sapphire; 3 and 4 stand alone, like Moon and Sun.
constexpr std::array<std::string_view, SignCount> LuckyGemstone = {
    "Coral",   "Diamond", "Emerald",         "Pearl",         "Ruby",          "Emerald",
    "Diamond", "Coral",   "Yellow Sapphire", "Blue Sapphire", "Blue Sapphire", "Yellow Sapphire"};
// Runs from head to feet in index order.
constexpr std::array<std::string_view, SignCount> PartOfTheBody = {"Head",
                                                                   "Face",
                                                                   "Shoulders",
                                                                   "Chest",
                                                                   "Heart & Stomach",
                                                                   "Abdomen",
                                                                   "Lower Abdomen & Groin",
                                                                   "External Genitalia",
                                                                   "Thighs",
                                                                   "Knees",
                                                                   "Calves",
                                                                   "Feet"};
// Symmetric about the middle: entry i equals entry 11 - i, so the first and last two are Short and
// the middle four Tall.
constexpr std::array<std::string_view, SignCount> Physique = {"Short", "Short", "Even",  "Even",
                                                              "Tall",  "Tall",  "Tall",  "Tall",
                                                              "Even",  "Even",  "Short", "Short"};
// Lists of English sign names, five per sign except four at index 5 and three at index 10.
constexpr std::array<std::string_view, SignCount> CompatibleWith = {
    "Leo, Sagittarius, Gemini, Aquarius, Libra",
    "Cancer, Virgo, Scorpio, Capricorn, Pisces",
    "Aries, Leo, Libra, Sagittarius, Aquarius",
    "Virgo, Scorpio, Capricorn, Pisces, Taurus",
    "Libra, Sagittarius, Aquarius, Aries, Gemini",
    "Scorpio, Capricorn, Pisces, Cancer",
    "Sagittarius, Aquarius, Aries, Gemini, Leo",
    "Capricorn, Pisces, Taurus, Cancer, Virgo",
    "Aquarius, Aries, Gemini, Leo, Libra",
    "Pisces, Taurus, Cancer, Virgo, Scorpio",
    "Aquarius, Libra, Gemini",
    "Taurus, Cancer, Virgo, Scorpio, Capricorn"};
// Three names per sign, repeating every four indexes in step with InbornNature.
constexpr std::array<std::string_view, SignCount> NotCompatibleWith = {
    "Scorpio, Pisces, Cancer",  "Gemini, Aquarius, Libra",  "Taurus, Virgo, Capricorn",
    "Aries, Leo, Sagittarius",  "Scorpio, Pisces, Cancer",  "Gemini, Aquarius, Libra",
    "Taurus, Virgo, Capricorn", "Aries, Leo, Sagittarius",  "Scorpio, Pisces, Cancer",
    "Gemini, Aquarius, Libra",  "Taurus, Virgo, Capricorn", "Aries, Leo, Sagittarius"};

} // namespace

namespace {
// The catalogue's value of one field for a sign: from its column of short values, from the
// sign's long texts, or the sign's names.
template <const std::array<std::string_view, SignCount>& Column>
std::string_view column(SignIndex sign) {
    // Taking the column as a template argument makes each instantiation a plain function of the
    // sign, which fits the table's function slot; sign must already be a valid index, since it is
    // not checked here.
    return Column[static_cast<std::size_t>(sign)];
}
template <std::string_view LongTexts::*Text> std::string_view text(SignIndex sign) {
    // Picks one member of the LongTexts that LagnaTexts returns for the sign, so five table rows
    // share a single lookup per sign.
    return LagnaTexts(sign).*Text;
}

using R = LagnaRecord;
} // namespace

// clang-format off
const std::array<LagnaField, LagnaFieldCount> LagnaFieldTable = {{
    {"VedicName", &R::VedicName, column<VedicSignNames>, false,
     1, 1, "Vedic Name: "},
    {"EnglishName", &R::EnglishName, column<EnglishSignNames>, false,
     1, 2, "English Name: "},
    {"RulingPlanet", &R::RulingPlanet, column<RulingPlanet>, false,
     1, 3, "Rulling Planet / Lord: "},
    {"Symbol", &R::Symbol, column<Symbol>, false,
     1, 4, "Symbol: "},
    {"InbornNature", &R::InbornNature, column<InbornNature>, false,
     1, 5, "Element / Inborn Nature: "},
    {"SignColor", &R::SignColor, column<SignColor>, false,
     1, 6, "Sign Color: "},
    {"TypeOfSign", &R::TypeOfSign, column<TypeOfSign>, false,
     2, 1, "Type Of Sign: "},
    {"Gender", &R::Gender, column<Gender>, false,
     2, 2, "Gender: "},
    {"BestPeriodOfActivity", &R::BestPeriodOfActivity, column<BestPeriodOfActivity>, false,
     8, 6, "Best Period of Activity: "},
    {"BarrenOrFruitful", &R::BarrenOrFruitful, column<BarrenOrFruitful>, false,
     2, 3, "Fruitful / Barren: "},
    {"SignCaste", &R::SignCaste, column<SignCaste>, false,
     2, 4, "Sign Caste: "},
    {"SignPosition", &R::SignPosition, column<SignPosition>, false,
     2, 5, "Sign Position: "},
    {"ConstituentCharacter", &R::ConstituentCharacter, column<ConstituentCharacter>, false,
     2, 6, "Constituent Characters: "},
    {"LuckyDays", &R::LuckyDays, column<LuckyDays>, false,
     8, 1, "Lucky Days: "},
    {"LuckyNumbers", &R::LuckyNumbers, column<LuckyNumbers>, false,
     8, 2, "Lucky Numbers: "},
    {"BestDirection", &R::BestDirection, column<BestDirection>, false,
     8, 3, "Best Direction: "},
    {"LuckyColors", &R::LuckyColors, column<LuckyColors>, false,
     8, 4, "Lucky Colors: "},
    {"LuckyGemstone", &R::LuckyGemstone, column<LuckyGemstone>, false,
     8, 5, "Lucky Gemstone: "},
    {"PartOfTheBody", &R::PartOfTheBody, column<PartOfTheBody>, false,
     2, 7, "Part of the Body: "},
    {"Physique", &R::Physique, column<Physique>, false,
     3, 1, "Physique: "},
    {"Looks", &R::Looks, text<&LongTexts::Looks>, true,
     3, 2, "Looks: "},
    {"Nature", &R::Nature, text<&LongTexts::Nature>, true,
     4, 1, "Nature: "},
    {"CareerAndFinance", &R::CareerAndFinance, text<&LongTexts::CareerAndFinance>, true,
     5, 1, "Career And Finance: "},
    {"LoveAndDomesticLife", &R::LoveAndDomesticLife, text<&LongTexts::LoveAndDomesticLife>, true,
     6, 1, "Love And Domestic Life: "},
    {"Health", &R::Health, text<&LongTexts::Health>, true,
     7, 1, "Health: "},
    {"CompatibleWith", &R::CompatibleWith, column<CompatibleWith>, false,
     6, 2, "Compatible with: "},
    {"NotCompatibleWith", &R::NotCompatibleWith, column<NotCompatibleWith>, false,
     6, 3, "Not Compatible with: "},
}};
// clang-format on

namespace {
// decltype(&r.VedicName) is const std::string* for a const record and std::string* otherwise; slot
// i points at the member in row i of LagnaFieldTable.
template <typename Record>
auto fieldsOf(Record& r) -> std::array<decltype(&r.VedicName), LagnaFieldCount> {
    std::array<decltype(&r.VedicName), LagnaFieldCount> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = &(r.*LagnaFieldTable[i].member);
    return fields;
}
} // namespace

std::array<const std::string*, LagnaFieldCount> LagnaFields(const LagnaRecord& r) {
    return fieldsOf(r);
}

std::array<std::string*, LagnaFieldCount> LagnaFields(LagnaRecord& r) {
    return fieldsOf(r);
}

// Starts from an empty record and writes each member named in the table, so a member no row names
// stays empty.
LagnaRecord LagnaCatalogueEntry(SignIndex sign) {
    LagnaRecord r;
    for (const LagnaField& field : LagnaFieldTable)
        r.*field.member = field.catalogue(sign);
    return r;
}

namespace modLagnaInformation {

void FillLagnaInformation(std::string_view vedicName) {
    const auto sign = SignIndexOfVedicName(vedicName);
    // An unknown name leaves LagnaInformation as it was rather than clearing it.
    if (!sign)
        return;
    // The whole record is replaced, so no field from an earlier sign survives.
    LagnaInformation = LagnaCatalogueEntry(*sign);
}

} // namespace modLagnaInformation

} // namespace zenthari
