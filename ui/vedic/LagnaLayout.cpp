/*
 * Describes the lagna result screen as one table. Each entry ties a member of
 * zenthari::LagnaRecord to a Place (the one Heading, a Column or a Tab), two numbers and four
 * strings. The Heading and Column entries carry -1 as their first number and the Tab entries carry
 * 0 to 6. Within each such group, the second number counts up from 1 (0 for the Heading). The
 * table's own order does not follow these numbers: tab 6 lists BestPeriodOfActivity (6) before
 * LuckyDays (1). Only the Heading entry has empty fifth and eighth strings.
 */
#include "ui/vedic/LagnaLayout.h"

#include <QtGlobal>

namespace LagnaLayout {

namespace {
using P = Place;
using R = zenthari::LagnaRecord;
} // namespace

// clang-format off
const std::array<Fact, zenthari::LagnaFieldCount> Facts = {{
    {&R::VedicName, P::Heading, -1, 0, "", "Vedic Name", "lblVedicName",
     ""},
    {&R::EnglishName, P::Column, -1, 2, "Label4", "English Name", "txtEnglishName",
     "This signifies the English name for the Vedic moon sign."},
    {&R::RulingPlanet, P::Column, -1, 1, "Label2", "Rulling Planet", "txtRullingPlanet",
     "This signifies the planet that exercises a powerful energy on the sign."},
    {&R::Symbol, P::Column, -1, 4, "Label5", "Symbol", "txtSymbol",
     "This signifies the picture associated with the moon sign."},
    {&R::InbornNature, P::Column, -1, 3, "Label3", "Inborn Nature", "txtInbornNature",
     "This describes the human characteristics of this sign."},
    {&R::SignColor, P::Column, -1, 5, "Label6", "Sign Color", "txtSignColor",
     "This signifies the color associated with the sign."},
    {&R::TypeOfSign, P::Tab, 0, 1, "Label7", "Type Of Sign", "txtTypeOfSign",
     "This signifies the attitude of the people under this sign."},
    {&R::Gender, P::Tab, 0, 2, "Label8", "Gender", "txtGender",
     "The male rashis are more dynamic in nature while the female rashis are passive by nature."},
    {&R::BestPeriodOfActivity, P::Tab, 6, 6, "lblBestPeriodOfActivity", "Best Period Of Activity", "txtBestPeriodOfActivity",
     "This shows the best period of the day when people of this sign are more active."},
    {&R::BarrenOrFruitful, P::Tab, 0, 3, "Label9", "Barren / Fruitful", "txtBarren",
     "This classifies the signs on basis of fertility."},
    {&R::SignCaste, P::Tab, 0, 4, "Label10", "Sign Caste", "txtSignCaste",
     "This classifies the sign based on caste into Brahmana (the seeker and teacher of "
     "knowledge), Kshatriya (warriors, rulers), Vaisya (the industrialists, wealth creators) and "
     "the Sudras (the workers)."},
    {&R::SignPosition, P::Tab, 0, 5, "Label11", "Sign Position", "txtSignPosition",
     "This classifies the sign based on position into Dwara (Entrance), Bahya (Outside), Garbha "
     "(Inside)."},
    {&R::ConstituentCharacter, P::Tab, 0, 6, "Label12", "Constituent Character", "txtConstituentCharacter",
     "This classifies the sign based on constituent making into Dhatu (Mineral), Moola "
     "(Vegetable) and Jeeva (Animal)."},
    {&R::LuckyDays, P::Tab, 6, 1, "lblLuckyDays", "Lucky Days", "txtLuckyDays",
     "This signifies the lucky days for people born under this sign."},
    {&R::LuckyNumbers, P::Tab, 6, 2, "lblLuckyNumbers", "Lucky Numbers", "txtLuckyNumbers",
     "This signifies the lucky numbers for people born under this sign."},
    {&R::BestDirection, P::Tab, 6, 3, "lblBestDirection", "Best Direction", "txtBestDirection",
     "This signifies the lucky directions for people born under this sign."},
    {&R::LuckyColors, P::Tab, 6, 4, "lblLuckyColors", "Lucky Colors", "txtLuckyColors",
     "This signifies the lucky colors for people born under this sign."},
    {&R::LuckyGemstone, P::Tab, 6, 5, "lblLuckyGemstone", "Lucky Gemstone", "txtLuckyGemstone",
     "This signifies the lucky gemstones for people born under this sign."},
    {&R::PartOfTheBody, P::Tab, 0, 7, "Label13", "Part Of The Body", "txtPartOfTheBody",
     "This shows the parts of the bodies that the different signs represent."},
    {&R::Physique, P::Tab, 1, 1, "Label14", "Physique", "txtPhysique",
     "This signifies the general stature of people born under this sign."},
    {&R::Looks, P::Tab, 1, 2, "Label15", "Looks", "txtLooks",
     "This signifies the physical appearance of people born under this sign."},
    {&R::Nature, P::Tab, 2, 1, "Label16", "Nature", "txtNature",
     "This signifies the human nature of people born under this sign."},
    {&R::CareerAndFinance, P::Tab, 3, 1, "Label17", "Career And Finance", "txtCareerAndFinance",
     "This shows their career interests and financial habits."},
    {&R::LoveAndDomesticLife, P::Tab, 4, 1, "Label18", "Love And Domestic Life", "txtLoveAndDomesticLife",
     "This signifies born under this sign."},
    {&R::Health, P::Tab, 5, 1, "Label21", "Health", "txtHealth",
     "This signifies the health issues of people born under this rashi."},
    {&R::CompatibleWith, P::Tab, 4, 2, "Label19", "Compatible With", "txtCompatibleWith",
     "This signifies the other rashis/ moon signs that are compatible with this sign."},
    {&R::NotCompatibleWith, P::Tab, 4, 3, "Label20", "Not Compatible With", "txtNotCompatibleWith",
     "This signifies the other rashis/ moon signs that are not compatible with this sign."},
}};
// clang-format on

const Fact& Of(const zenthari::LagnaField& field) {
    // Entries are matched by member pointer, so the table's order need not follow the record's.
    // The scan is linear over LagnaFieldCount entries, and if two entries named the same member
    // the first would win. An entry missing from the braces would be value-initialised with a null
    // member and so would never match.
    for (const Fact& fact : Facts) {
        // qFatal below ends the program, so a field without an entry never yields a reference. The
        // name is printed with %.*s because field.name is passed as a pointer and a length, not as
        // a terminated string.
        if (fact.member == field.member)
            return fact;
    }
    // A fact of the record the screen has no place for is a fault of this table: the first
    // result screen made says so, whichever test or start makes it.
    qFatal("The result screen has no place for the lagna fact %.*s", int(field.name.size()),
           field.name.data());
}

} // namespace LagnaLayout
