/*
 * shared_unit.cpp - builds the shared test code this program uses into it: the scrolling
 * tests' control fixture, the fresh-render oracle and the document checker (a test group
 * compiles only the files of its own folder).
 */
#include "scroll/scroll_fixture.cpp"
#include "store/doc_checker.cpp"
#include "support/oracle.cpp"
