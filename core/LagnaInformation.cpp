#include "core/LagnaInformation.h"

#include "core/Texts.h"

namespace zenthari {

namespace {

// One table per short field, one entry per sign in catalogue order.
constexpr std::array<std::string_view, SignCount> RulingPlanet = {
    "Mars",  "Venus", "Mercury", "Moon",   "Sun",    "Mercury",
    "Venus", "Mars",  "Jupiter", "Saturn", "Saturn", "Jupiter"};
constexpr std::array<std::string_view, SignCount> Symbol = {
    "The Ram",    "The Bull",      "The Twins",         "The Crab",
    "The Lion",   "The Virgin",    "The Balance",       "The Scorpion",
    "The Archer", "The Crocodile", "The Water Carrier", "The Double Fish"};
constexpr std::array<std::string_view, SignCount> InbornNature = {"Fire", "Earth", "Air", "Water",
                                                                  "Fire", "Earth", "Air", "Water",
                                                                  "Fire", "Earth", "Air", "Water"};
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
constexpr std::array<std::string_view, SignCount> TypeOfSign = {
    "Movable", "Fixed", "Mixed", "Movable", "Fixed", "Mixed",
    "Movable", "Fixed", "Mixed", "Movable", "Fixed", "Mixed"};
constexpr std::array<std::string_view, SignCount> Gender = {"Male", "Female", "Female", "Female",
                                                            "Male", "Female", "Male",   "Female",
                                                            "Male", "Female", "Male",   "Female"};
constexpr std::array<std::string_view, SignCount> BestPeriodOfActivity = {
    "Night", "Night", "Night", "Night", "Day", "Day", "Day", "Day", "Night", "Night", "Day", "Day"};
constexpr std::array<std::string_view, SignCount> BarrenOrFruitful = {
    "Barren",        "Semi-Fruitful", "Barren",        "Fruitful", "Barren",        "Barren",
    "Semi-Fruitful", "Fruitful",      "Semi-Fruitful", "Barren",   "Semi-Fruitful", "Fruitful"};
constexpr std::array<std::string_view, SignCount> SignCaste = {
    "Kshatriya", "Vaisya",   "Sudra",     "Brahmana", "Kshatriya", "Vaisya",
    "Sudra",     "Brahmana", "Kshatriya", "Vaisya",   "Sudra",     "Brahmana"};
constexpr std::array<std::string_view, SignCount> SignPosition = {
    "Dwara", "Bahya", "Garbha", "Dwara", "Bahya", "Garbha",
    "Dwara", "Bahya", "Garbha", "Dwara", "Bahya", "Garbha"};
constexpr std::array<std::string_view, SignCount> ConstituentCharacter = {
    "Mineral (Dhatu)",   "Vegetable (Moola)", "Animal (Jeeva)",    "Mineral (Dhatu)",
    "Vegetable (Moola)", "Animal (Jeeva)",    "Mineral (Dhatu)",   "Vegetable (Moola)",
    "Animal (Jeeva)",    "Mineral (Dhatu)",   "Vegetable (Moola)", "Animal (Jeeva)"};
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
constexpr std::array<std::string_view, SignCount> LuckyNumbers = {
    "9, 1",    "2, 8",    "3, 7",       "2, 7, 9", "1, 4, 5, 9", "2, 3, 5, 6",
    "1, 2, 4", "3, 7, 9", "3, 5, 6, 8", "6, 8, 9", "2, 3, 7, 9", "1, 3, 4"};
constexpr std::array<std::string_view, SignCount> BestDirection = {
    "East", "South", "West", "North", "East", "South",
    "West", "North", "East", "South", "West", "North"};
constexpr std::array<std::string_view, SignCount> LuckyColors = {
    "Red, Brown, Copper",  "Pink, Green", "Yellow, Purple, Blue", "White, Red, Yellow",
    "Orange, Red, Green",  "Green",       "White, Green, Yellow", "Brown, Red, Yellow, White",
    "Yellow, Gray, Brown", "Black, Blue", "Blue, Black",          "Pink, Cream"};
constexpr std::array<std::string_view, SignCount> LuckyGemstone = {
    "Coral",   "Diamond", "Emerald",         "Pearl",         "Ruby",          "Emerald",
    "Diamond", "Coral",   "Yellow Sapphire", "Blue Sapphire", "Blue Sapphire", "Yellow Sapphire"};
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
constexpr std::array<std::string_view, SignCount> Physique = {"Short", "Short", "Even",  "Even",
                                                              "Tall",  "Tall",  "Tall",  "Tall",
                                                              "Even",  "Even",  "Short", "Short"};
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
    return Column[static_cast<std::size_t>(sign)];
}
template <std::string_view LongTexts::*Text> std::string_view text(SignIndex sign) {
    return LagnaTexts(sign).*Text;
}

using P = LagnaPlace;
using R = LagnaRecord;
} // namespace

// clang-format off
const std::array<LagnaField, LagnaFieldCount> LagnaFieldTable = {{
    {"VedicName", &R::VedicName, column<VedicSignNames>, false,
     P::Heading, -1, 0, "", "Vedic Name", "lblVedicName", "",
     1, 1, "Vedic Name: "},
    {"EnglishName", &R::EnglishName, column<EnglishSignNames>, false,
     P::Column, -1, 2, "Label4", "English Name", "txtEnglishName",
     "This signifies the English name for the Vedic moon sign.",
     1, 2, "English Name: "},
    {"RulingPlanet", &R::RulingPlanet, column<RulingPlanet>, false,
     P::Column, -1, 1, "Label2", "Rulling Planet", "txtRullingPlanet",
     "This signifies the planet that exercises a powerful energy on the sign.",
     1, 3, "Rulling Planet / Lord: "},
    {"Symbol", &R::Symbol, column<Symbol>, false,
     P::Column, -1, 4, "Label5", "Symbol", "txtSymbol",
     "This signifies the picture associated with the moon sign.",
     1, 4, "Symbol: "},
    {"InbornNature", &R::InbornNature, column<InbornNature>, false,
     P::Column, -1, 3, "Label3", "Inborn Nature", "txtInbornNature",
     "This describes the human characteristics of this sign.",
     1, 5, "Element / Inborn Nature: "},
    {"SignColor", &R::SignColor, column<SignColor>, false,
     P::Column, -1, 5, "Label6", "Sign Color", "txtSignColor",
     "This signifies the color associated with the sign.",
     1, 6, "Sign Color: "},
    {"TypeOfSign", &R::TypeOfSign, column<TypeOfSign>, false,
     P::Tab, 0, 1, "Label7", "Type Of Sign", "txtTypeOfSign",
     "This signifies the attitude of the people under this sign.",
     2, 1, "Type Of Sign: "},
    {"Gender", &R::Gender, column<Gender>, false,
     P::Tab, 0, 2, "Label8", "Gender", "txtGender",
     "The male rashis are more dynamic in nature while the female rashis are passive by nature.",
     2, 2, "Gender: "},
    {"BestPeriodOfActivity", &R::BestPeriodOfActivity, column<BestPeriodOfActivity>, false,
     P::Tab, 6, 6, "lblBestPeriodOfActivity", "Best Period Of Activity", "txtBestPeriodOfActivity",
     "This shows the best period of the day when people of this sign are more active.",
     8, 6, "Best Period of Activity: "},
    {"BarrenOrFruitful", &R::BarrenOrFruitful, column<BarrenOrFruitful>, false,
     P::Tab, 0, 3, "Label9", "Barren / Fruitful", "txtBarren",
     "This classifies the signs on basis of fertility.",
     2, 3, "Fruitful / Barren: "},
    {"SignCaste", &R::SignCaste, column<SignCaste>, false,
     P::Tab, 0, 4, "Label10", "Sign Caste", "txtSignCaste",
     "This classifies the sign based on caste into Brahmana (the seeker and teacher of "
     "knowledge), Kshatriya (warriors, rulers), Vaisya (the industrialists, wealth creators) and "
     "the Sudras (the workers).",
     2, 4, "Sign Caste: "},
    {"SignPosition", &R::SignPosition, column<SignPosition>, false,
     P::Tab, 0, 5, "Label11", "Sign Position", "txtSignPosition",
     "This classifies the sign based on position into Dwara (Entrance), Bahya (Outside), Garbha "
     "(Inside).",
     2, 5, "Sign Position: "},
    {"ConstituentCharacter", &R::ConstituentCharacter, column<ConstituentCharacter>, false,
     P::Tab, 0, 6, "Label12", "Constituent Character", "txtConstituentCharacter",
     "This classifies the sign based on constituent making into Dhatu (Mineral), Moola "
     "(Vegetable) and Jeeva (Animal).",
     2, 6, "Constituent Characters: "},
    {"LuckyDays", &R::LuckyDays, column<LuckyDays>, false,
     P::Tab, 6, 1, "lblLuckyDays", "Lucky Days", "txtLuckyDays",
     "This signifies the lucky days for people born under this sign.",
     8, 1, "Lucky Days: "},
    {"LuckyNumbers", &R::LuckyNumbers, column<LuckyNumbers>, false,
     P::Tab, 6, 2, "lblLuckyNumbers", "Lucky Numbers", "txtLuckyNumbers",
     "This signifies the lucky numbers for people born under this sign.",
     8, 2, "Lucky Numbers: "},
    {"BestDirection", &R::BestDirection, column<BestDirection>, false,
     P::Tab, 6, 3, "lblBestDirection", "Best Direction", "txtBestDirection",
     "This signifies the lucky directions for people born under this sign.",
     8, 3, "Best Direction: "},
    {"LuckyColors", &R::LuckyColors, column<LuckyColors>, false,
     P::Tab, 6, 4, "lblLuckyColors", "Lucky Colors", "txtLuckyColors",
     "This signifies the lucky colors for people born under this sign.",
     8, 4, "Lucky Colors: "},
    {"LuckyGemstone", &R::LuckyGemstone, column<LuckyGemstone>, false,
     P::Tab, 6, 5, "lblLuckyGemstone", "Lucky Gemstone", "txtLuckyGemstone",
     "This signifies the lucky gemstones for people born under this sign.",
     8, 5, "Lucky Gemstone: "},
    {"PartOfTheBody", &R::PartOfTheBody, column<PartOfTheBody>, false,
     P::Tab, 0, 7, "Label13", "Part Of The Body", "txtPartOfTheBody",
     "This shows the parts of the bodies that the different signs represent.",
     2, 7, "Part of the Body: "},
    {"Physique", &R::Physique, column<Physique>, false,
     P::Tab, 1, 1, "Label14", "Physique", "txtPhysique",
     "This signifies the general stature of people born under this sign.",
     3, 1, "Physique: "},
    {"Looks", &R::Looks, text<&LongTexts::Looks>, true,
     P::Tab, 1, 2, "Label15", "Looks", "txtLooks",
     "This signifies the physical appearance of people born under this sign.",
     3, 2, "Looks: "},
    {"Nature", &R::Nature, text<&LongTexts::Nature>, true,
     P::Tab, 2, 1, "Label16", "Nature", "txtNature",
     "This signifies the human nature of people born under this sign.",
     4, 1, "Nature: "},
    {"CareerAndFinance", &R::CareerAndFinance, text<&LongTexts::CareerAndFinance>, true,
     P::Tab, 3, 1, "Label17", "Career And Finance", "txtCareerAndFinance",
     "This shows their career interests and financial habits.",
     5, 1, "Career And Finance: "},
    {"LoveAndDomesticLife", &R::LoveAndDomesticLife, text<&LongTexts::LoveAndDomesticLife>, true,
     P::Tab, 4, 1, "Label18", "Love And Domestic Life", "txtLoveAndDomesticLife",
     "This signifies born under this sign.",
     6, 1, "Love And Domestic Life: "},
    {"Health", &R::Health, text<&LongTexts::Health>, true,
     P::Tab, 5, 1, "Label21", "Health", "txtHealth",
     "This signifies the health issues of people born under this rashi.",
     7, 1, "Health: "},
    {"CompatibleWith", &R::CompatibleWith, column<CompatibleWith>, false,
     P::Tab, 4, 2, "Label19", "Compatible With", "txtCompatibleWith",
     "This signifies the other rashis/ moon signs that are compatible with this sign.",
     6, 2, "Compatible with: "},
    {"NotCompatibleWith", &R::NotCompatibleWith, column<NotCompatibleWith>, false,
     P::Tab, 4, 3, "Label20", "Not Compatible With", "txtNotCompatibleWith",
     "This signifies the other rashis/ moon signs that are not compatible with this sign.",
     6, 3, "Not Compatible with: "},
}};
// clang-format on

namespace {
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

LagnaRecord LagnaCatalogueEntry(SignIndex sign) {
    LagnaRecord r;
    for (const LagnaField& field : LagnaFieldTable)
        r.*field.member = field.catalogue(sign);
    return r;
}

namespace modLagnaInformation {

void FillLagnaInformation(std::string_view vedicName) {
    const auto sign = SignIndexOfVedicName(vedicName);
    if (!sign)
        return;
    LagnaInformation = LagnaCatalogueEntry(*sign);
}

} // namespace modLagnaInformation

} // namespace zenthari
