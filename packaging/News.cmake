# Reads NEWS, the program's history, and turns it into what the packaging publishes from it: the
# AppStream <releases> of the metainfo and the Debian changelog. NEWS holds one section per
# version, newest first:
#
#   Version 1.30 (2026-12-11)
#   -------------------------
#
#   A paragraph of text.
#
#   - An item, with its continuation lines
#     indented by two spaces.
#
# Back-quotes mark names of commands and files; they are dropped on the way.

# OUT = the number of days from 1970-01-01 to the date Y-M-D of the proleptic Gregorian calendar.
function(_zenthari_days_from_civil y m d out)
    if(m LESS_EQUAL 2)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR yoe "${y} - ${era} * 400")
    math(EXPR mp "(${m} + 9) % 12")
    math(EXPR doy "(153 * ${mp} + 2) / 5 + ${d} - 1")
    math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
    math(EXPR days "${era} * 146097 + ${doe} - 719468")
    set(${out} ${days} PARENT_SCOPE)
endfunction()

# OUT = the date YYYY-MM-DD, midnight UTC, as a Debian changelog writes it
# ("Fri, 11 Dec 2026 00:00:00 +0000"). A date that does not exist is an error.
function(_zenthari_changelog_date iso out)
    if(NOT iso MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "NEWS: ${iso} is not a date of the form YYYY-MM-DD")
    endif()
    set(y ${CMAKE_MATCH_1})
    set(m ${CMAKE_MATCH_2})
    set(d ${CMAKE_MATCH_3})
    string(REGEX REPLACE "^0" "" m "${m}")
    string(REGEX REPLACE "^0" "" d "${d}")
    _zenthari_days_from_civil(${y} ${m} ${d} days)
    math(EXPR seconds "${days} * 86400")
    # string(TIMESTAMP) formats SOURCE_DATE_EPOCH when it is set.
    set(_saved "$ENV{SOURCE_DATE_EPOCH}")
    set(ENV{SOURCE_DATE_EPOCH} ${seconds})
    string(TIMESTAMP formatted "%a, %d %b %Y %H:%M:%S +0000" UTC)
    string(TIMESTAMP back "%Y-%m-%d" UTC)
    set(ENV{SOURCE_DATE_EPOCH} "${_saved}")
    if(NOT back STREQUAL iso)
        message(FATAL_ERROR "NEWS: ${iso} is not a date")
    endif()
    set(${out} "${formatted}" PARENT_SCOPE)
endfunction()

# OUT = TEXT wrapped to lines of at most 80 characters, the first after "  * ", the others
# after four spaces, as a Debian changelog entry.
function(_zenthari_changelog_item text out)
    string(REGEX MATCHALL "[^ ]+" words "${text}")
    set(result "")
    set(line "")
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(line STREQUAL "")
            set(line "${word}")
        elseif(length GREATER 76)
            string(APPEND result "${line}\n    ")
            set(line "${word}")
        else()
            string(APPEND line " ${word}")
        endif()
    endforeach()
    set(${out} "  * ${result}${line}\n" PARENT_SCOPE)
endfunction()

function(_zenthari_xml_escape text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Reads NEWS_FILE and sets, in the caller's scope:
#   <PREFIX>_VERSION          the newest version
#   <PREFIX>_DATE             its date, YYYY-MM-DD
#   <PREFIX>_RELEASES_XML     the <release> elements of every version, newest first
#   <PREFIX>_DEBIAN_CHANGELOG the Debian changelog of package PACKAGE by MAINTAINER
function(zenthari_read_news news_file prefix package maintainer)
    file(READ "${news_file}" content)
    # Keep semicolons and blank lines through CMake's lists.
    string(ASCII 1 semicolon)
    string(REPLACE ";" "${semicolon}" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")

    set(xml "")
    set(changelog "")
    set(version "")
    set(newest_version "")
    set(newest_date "")
    # The block being read: "p" or "li", and its text.
    set(block_kind "")
    set(block_text "")
    set(release_xml "")
    set(release_changelog "")
    set(in_list FALSE)

    macro(_flush_block)
        if(NOT block_text STREQUAL "")
            string(REPLACE "`" "" _plain "${block_text}")
            string(REPLACE "${semicolon}" ";" _plain "${_plain}")
            _zenthari_xml_escape("${_plain}" _escaped)
            if(block_kind STREQUAL "li")
                if(NOT in_list)
                    string(APPEND release_xml "<ul>")
                    set(in_list TRUE)
                endif()
                string(APPEND release_xml "<li>${_escaped}</li>")
            else()
                if(in_list)
                    string(APPEND release_xml "</ul>")
                    set(in_list FALSE)
                endif()
                string(APPEND release_xml "<p>${_escaped}</p>")
            endif()
            _zenthari_changelog_item("${block_text}" _item)
            string(REPLACE "`" "" _item "${_item}")
            string(REPLACE "${semicolon}" ";" _item "${_item}")
            string(APPEND release_changelog "${_item}")
        endif()
        set(block_kind "")
        set(block_text "")
    endmacro()

    macro(_finish_release)
        _flush_block()
        if(NOT version STREQUAL "")
            if(in_list)
                string(APPEND release_xml "</ul>")
                set(in_list FALSE)
            endif()
            if(release_changelog STREQUAL "")
                message(FATAL_ERROR "NEWS: version ${version} says nothing")
            endif()
            string(APPEND xml
                   "    <release version=\"${version}\" date=\"${date}\">\n"
                   "      <description>${release_xml}</description>\n"
                   "    </release>\n")
            _zenthari_changelog_date("${date}" _stamp)
            string(APPEND changelog "${package} (${version}) unstable; urgency=medium\n\n"
                   "${release_changelog}\n -- ${maintainer}  ${_stamp}\n\n")
        endif()
        set(release_xml "")
        set(release_changelog "")
    endmacro()

    foreach(line IN LISTS lines)
        string(REGEX REPLACE "[ \t\r]+$" "" line "${line}")
        if(line MATCHES "^Version ([0-9]+(\\.[0-9]+)*) \\(([0-9-]+)\\)$")
            set(_new_version "${CMAKE_MATCH_1}")
            set(_new_date "${CMAKE_MATCH_3}")
            _finish_release()
            set(version "${_new_version}")
            set(date "${_new_date}")
            if(newest_version STREQUAL "")
                set(newest_version "${version}")
                set(newest_date "${date}")
            endif()
        elseif(version STREQUAL "" OR line MATCHES "^[-=]+$")
            # The title above the first version, and the lines under the headings.
        elseif(line STREQUAL "")
            _flush_block()
        elseif(line MATCHES "^- (.*)$")
            _flush_block()
            set(block_kind "li")
            set(block_text "${CMAKE_MATCH_1}")
        elseif(block_text STREQUAL "")
            set(block_kind "p")
            string(STRIP "${line}" block_text)
        else()
            string(STRIP "${line}" _more)
            string(APPEND block_text " ${_more}")
        endif()
    endforeach()
    _finish_release()

    if(newest_version STREQUAL "")
        message(FATAL_ERROR "NEWS: no \"Version X.Y (YYYY-MM-DD)\" heading in ${news_file}")
    endif()
    string(REGEX REPLACE "\n\n$" "\n" changelog "${changelog}")
    set(${prefix}_VERSION "${newest_version}" PARENT_SCOPE)
    set(${prefix}_DATE "${newest_date}" PARENT_SCOPE)
    set(${prefix}_RELEASES_XML "${xml}" PARENT_SCOPE)
    set(${prefix}_DEBIAN_CHANGELOG "${changelog}" PARENT_SCOPE)
endfunction()
