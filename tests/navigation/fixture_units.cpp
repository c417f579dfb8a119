/*
 * fixture_units.cpp - builds the scrolling tests' control fixture and the shared oracle
 * into this test program: a test group compiles only the files of its own folder.
 */
#include "scroll/scroll_fixture.cpp"
#include "support/oracle.cpp"
