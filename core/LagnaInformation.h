#pragma once

#include "core/SignCatalogue.h"

#include <array>
#include <string>
#include <string_view>

namespace zenthari {

// The 27 facts of a lagna sign, in the order in which the catalogue holds and copies them.
struct LagnaRecord {
    std::string VedicName;
    std::string EnglishName;
    std::string RulingPlanet;
    std::string Symbol;
    std::string InbornNature;
    std::string SignColor;
    std::string TypeOfSign;
    std::string Gender;
    std::string BestPeriodOfActivity;
    std::string BarrenOrFruitful;
    std::string SignCaste;
    std::string SignPosition;
    std::string ConstituentCharacter;
    std::string LuckyDays;
    std::string LuckyNumbers;
    std::string BestDirection;
    std::string LuckyColors;
    std::string LuckyGemstone;
    std::string PartOfTheBody;
    std::string Physique;
    std::string Looks;
    std::string Nature;
    std::string CareerAndFinance;
    std::string LoveAndDomesticLife;
    std::string Health;
    std::string CompatibleWith;
    std::string NotCompatibleWith;

    bool operator==(const LagnaRecord&) const = default;
};

inline constexpr int LagnaFieldCount = 27;

// What the program knows of one of the 27 facts, in one row: the record's field, the name that
// zenthari-cli and the tests use for it, its catalogue column and where the report lists it.
// (Where the result screen shows it is the screen's own: ui/vedic/LagnaLayout.h.)
struct LagnaField {
    std::string_view name;                    // the field's name, also its JSON key
    std::string LagnaRecord::*member;         // the field in the record
    std::string_view (*catalogue)(SignIndex); // the field's value for each sign
    bool longText;                            // a paragraph rather than a few words
    // In the report
    int section;    // 1..8
    int sectionRow; // top to bottom within the section
    std::string_view reportLabel;
};

// The 27 facts in the order of the record and the catalogue.
extern const std::array<LagnaField, LagnaFieldCount> LagnaFieldTable;

// The headings of the report's sections 1..8.
inline constexpr std::array<std::string_view, 8> ReportSectionHeadings = {
    "Common: ",       "Sign Characteristics: ", "Physique And Looks: ",
    "Human Nature: ", "Career And Finance: ",   "Love And Compatibility: ",
    "Health: ",       "Lucky For....Rashi: "};

// The fields in catalogue order, for code that walks all of them.
std::array<const std::string*, LagnaFieldCount> LagnaFields(const LagnaRecord& record);
std::array<std::string*, LagnaFieldCount> LagnaFields(LagnaRecord& record);

// The catalogue's 27 facts of one sign.
LagnaRecord LagnaCatalogueEntry(SignIndex sign);

namespace modLagnaInformation {

// The facts of the last lagna sign; all empty until the first successful fill.
inline LagnaRecord LagnaInformation;

// Copies the catalogue entry whose Vedic name equals vedicName (exact, case-sensitive) into
// LagnaInformation. Any other text, an English name included, leaves the record as it was.
void FillLagnaInformation(std::string_view vedicName);

} // namespace modLagnaInformation

} // namespace zenthari
