# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# quorvane_write_page(IN OUT LANGUAGE): the manual page IN, English or as po4a
# translated it, written to OUT with its version and date filled in (from
# PROJECT_VERSION and QUORVANE_RELEASE_DATE), hyphenated by the rules of its
# language where groff has them (German, French) and not at all where it has
# none, and no option, command or value (everything in bold) ever broken
# across lines. OUT is written only where it changes.
function(quorvane_write_page in out language)
    file(READ ${in} page)
    # Bold words are marked unbreakable: those with the inline escapes po4a
    # writes, marked as a whole at their start (inside a word, "(\fB\%\-\-help"
    # say, the mark would be a place where it may be broken), and the macros of
    # the English page (the first argument of .B and .BR, every option of .BR
    # and .RB).
    string(REGEX REPLACE "([ \n])([^ \n]*\\\\fB)" "\\1\\\\%\\2" page "${page}")
    string(REGEX REPLACE "\n\\.(B|BR) \"" "\n.\\1 \"\\\\%" page "${page}")
    string(REGEX REPLACE "\n\\.(B|BR) ([^\"])" "\n.\\1 \\\\%\\2" page "${page}")
    string(REGEX MATCHALL "\n\\.(BR|RB) [^\n]*" lines "${page}")
    foreach(line IN LISTS lines)
        string(REPLACE " \\-" " \\%\\-" protected "${line}")
        string(REPLACE "\\%\\%" "\\%" protected "${protected}")
        string(REPLACE "${line}" "${protected}" page "${page}")
    endforeach()
    if(language STREQUAL "de")
        set(hyphenation ".mso den.tmac")
    elseif(language STREQUAL "fr")
        set(hyphenation ".mso fr.tmac")
    elseif(language MATCHES "^zh")
        # Lines break between Chinese characters, Latin words stay whole, and
        # lines are not stretched to the margin (groff cannot space out
        # Chinese characters).
        set(hyphenation ".mso zh.tmac\n.nh\n.ad l")
    elseif(NOT language STREQUAL "en")
        set(hyphenation ".nh")
    endif()
    if(hyphenation)
        string(REGEX REPLACE "(\n\\.TH [^\n]*)" "\\1\n${hyphenation}" page "${page}")
    endif()
    file(CONFIGURE OUTPUT ${out} CONTENT "${page}" @ONLY)
endfunction()
