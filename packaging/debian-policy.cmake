# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack on its staging folder just before it makes the Debian package:
# what Debian's policy asks of an installed package beyond the install rules.
# Manual pages are compressed, the program loses the compiler's .comment and
# the .note section as dh_strip removes them, and the package's
# documentation folder holds its copyright file and its changelog.

if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${usr}/share/doc/${CPACK_PACKAGE_NAME}")

function(compress file)
    execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gzip ${file}: ${status}")
    endif()
endfunction()

file(GLOB programs "${usr}/bin/*")
foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_QUORVANE_STRIP}" --remove-section=.comment
                            --remove-section=.note "${program}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "strip ${program}: ${status}")
    endif()
endforeach()

# The English pages and the translated ones (share/man/<language>/man1).
file(GLOB pages "${usr}/share/man/man*/*" "${usr}/share/man/*/man*/*")
foreach(page IN LISTS pages)
    compress("${page}")
endforeach()

file(COPY "${CPACK_QUORVANE_PACKAGING_DIR}/copyright" "${CPACK_QUORVANE_PACKAGING_DIR}/changelog"
     DESTINATION "${doc}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                           WORLD_READ WORLD_EXECUTE)
compress("${doc}/changelog")
