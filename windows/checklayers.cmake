# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DROOT=<windows/> -DRULES=<folder>:<folder below>,...|... -P checklayers.cmake
#
# Fails where a folder of the widget layer includes a header of a folder its
# library does not link, or where a header includes a layout's generated
# header (ui_*.h), which is private to its folder.
cmake_minimum_required(VERSION 3.21)

string(REPLACE "|" ";" rules "${RULES}")
set(folders "")
foreach(rule IN LISTS rules)
    string(REPLACE ":" ";" parts "${rule}")
    list(GET parts 0 folder)
    list(APPEND folders ${folder})
endforeach()

set(faults "")
foreach(rule IN LISTS rules)
    string(REPLACE ":" ";" parts "${rule}")
    list(GET parts 0 folder)
    list(LENGTH parts count)
    set(allowed ${folder})
    if(count GREATER 1)
        list(GET parts 1 below)
        string(REPLACE "," ";" below "${below}")
        list(APPEND allowed ${below})
    endif()
    file(GLOB files RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${ROOT}/${file} includes REGEX "^#include \"")
        foreach(line IN LISTS includes)
            if(line MATCHES "^#include \"([a-z]+)/")
                set(included ${CMAKE_MATCH_1})
                if(included IN_LIST folders AND NOT included IN_LIST allowed)
                    list(APPEND faults "${file} includes ${included}/, which its folder does not link")
                endif()
            endif()
            if(file MATCHES "\\.h$" AND line MATCHES "^#include \"ui_")
                list(APPEND faults "${file} includes a layout's header: forward-declare its Ui class")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "The folders of windows/ break their layers:\n  ${text}")
endif()
