#pragma once

#include "core/LagnaInformation.h"

#include <array>
#include <string>
#include <string_view>

// Where and how the ascendant's result screen shows each of the 27 facts of a lagna record:
// the screen's own part of each fact, beside what the core keeps of it (LagnaFieldTable: name,
// catalogue column, report section).
namespace LagnaLayout {

// Where a fact shows: as the screen's heading, in the column under the picture, or on a tab.
enum class Place { Heading, Column, Tab };

struct Fact {
    std::string zenthari::LagnaRecord::*member; // the fact, by the record's field
    Place place;
    int tab;                    // 0..6 for Place::Tab, otherwise -1
    int row;                    // top to bottom within its place
    std::string_view labelName; // the caption's control
    std::string_view caption;   // the caption; on the lucky tab followed by " for " and the sign
    std::string_view boxName;   // the value's control
    std::string_view hint;      // shown over the caption and the value
};

// The 27 facts, in the order of the record.
extern const std::array<Fact, zenthari::LagnaFieldCount> Facts;

// Where the screen shows a field of the core's table. A field the screen has no place for
// stops the program at once, naming it.
const Fact& Of(const zenthari::LagnaField& field);

// The captions of the tabs 0..6, which show the facts (tab 7 is about the program). The lucky
// tab's caption is "Lucky for " and the sign's Vedic name once a sign is shown.
inline constexpr std::array<std::string_view, 7> TabCaptions = {
    "Sign Characteristics", "Physique And Looks",     "Human Nature",
    "Career and Finance",   "Love And Compatibility", "Health",
    "Lucky for.... Rashi"};
inline constexpr int LuckyTab = 6;

} // namespace LagnaLayout
