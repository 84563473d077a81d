# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
# The libraries of the Windows build, built into the build folder as external
# projects when the build needs them (the first build, not while configuring):
# libjpeg from Debian's libjpeg-turbo source package, and GoogleTest from
# Debian's /usr/src/googletest. Nothing of theirs lands in the source tree.
# They are offered as the targets JPEG::JPEG and GTest::gtest(_main), which
# the rest of the build links as it links the system's libraries on Linux.
include(ExternalProject)

set(CELESTRIX_DEPS_DIR "${CMAKE_BINARY_DIR}/deps")
set(CELESTRIX_DEPS_PREFIX "${CELESTRIX_DEPS_DIR}/prefix")
set(CELESTRIX_LIBJPEG_TURBO_SOURCE "" CACHE PATH
  "An unpacked libjpeg-turbo source; empty: fetch Debian's source package into the build folder")
set(CELESTRIX_GOOGLETEST_SOURCE "/usr/src/googletest" CACHE PATH "The GoogleTest source to build")

# The imported targets name their headers' folder, which must exist already.
file(MAKE_DIRECTORY "${CELESTRIX_DEPS_PREFIX}/include" "${CELESTRIX_DEPS_PREFIX}/lib")

set(CELESTRIX_DEPENDENCY_ARGS
  "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}"
  -DCMAKE_BUILD_TYPE=Release
  "-DCMAKE_INSTALL_PREFIX=${CELESTRIX_DEPS_PREFIX}")

# A static library built by an external project, as an imported target that
# builds the project first.
function(celestrix_imported_library target project library)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION "${CELESTRIX_DEPS_PREFIX}/lib/${library}"
    INTERFACE_INCLUDE_DIRECTORIES "${CELESTRIX_DEPS_PREFIX}/include")
  add_dependencies(${target} ${project})
endfunction()

# libjpeg, API version 62, static, without the SIMD code (it needs an
# assembler, and the program decodes one small picture). Only the library and
# its four headers are taken.
set(libjpeg_source "${CELESTRIX_LIBJPEG_TURBO_SOURCE}")
if(libjpeg_source)
  set(libjpeg_fetch DOWNLOAD_COMMAND "")
else()
  set(libjpeg_source "${CELESTRIX_DEPS_DIR}/src/libjpeg-turbo")
  set(libjpeg_fetch DOWNLOAD_COMMAND
    sh "${PROJECT_SOURCE_DIR}/tools/windows/fetch-libjpeg-turbo.sh" "${CELESTRIX_DEPS_DIR}/src" "${libjpeg_source}")
endif()
ExternalProject_Add(libjpeg_turbo
  PREFIX "${CELESTRIX_DEPS_DIR}"
  SOURCE_DIR "${libjpeg_source}"
  BINARY_DIR "${CELESTRIX_DEPS_DIR}/libjpeg-turbo-build"
  ${libjpeg_fetch}
  UPDATE_COMMAND ""
  CMAKE_ARGS ${CELESTRIX_DEPENDENCY_ARGS}
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF -DWITH_JPEG7=OFF -DWITH_JPEG8=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target jpeg-static --parallel 2
  INSTALL_COMMAND ${CMAKE_COMMAND} -E copy <SOURCE_DIR>/jpeglib.h <SOURCE_DIR>/jmorecfg.h <SOURCE_DIR>/jerror.h
      <BINARY_DIR>/jconfig.h "${CELESTRIX_DEPS_PREFIX}/include"
    COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/libjpeg.a "${CELESTRIX_DEPS_PREFIX}/lib"
  BUILD_BYPRODUCTS "${CELESTRIX_DEPS_PREFIX}/lib/libjpeg.a")
celestrix_imported_library(JPEG::JPEG libjpeg_turbo libjpeg.a)

if(CELESTRIX_TESTS)
  # Windows' own threads and locks, not winpthreads.
  ExternalProject_Add(googletest
    PREFIX "${CELESTRIX_DEPS_DIR}"
    SOURCE_DIR "${CELESTRIX_GOOGLETEST_SOURCE}"
    BINARY_DIR "${CELESTRIX_DEPS_DIR}/googletest-build"
    DOWNLOAD_COMMAND ""
    UPDATE_COMMAND ""
    CMAKE_ARGS ${CELESTRIX_DEPENDENCY_ARGS}
      -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON -DCMAKE_INSTALL_LIBDIR=lib
    BUILD_BYPRODUCTS "${CELESTRIX_DEPS_PREFIX}/lib/libgtest.a" "${CELESTRIX_DEPS_PREFIX}/lib/libgtest_main.a")
  celestrix_imported_library(GTest::gtest googletest libgtest.a)
  celestrix_imported_library(GTest::gtest_main googletest libgtest_main.a)
  set_target_properties(GTest::gtest_main PROPERTIES INTERFACE_LINK_LIBRARIES GTest::gtest)
endif()
