/*
 * doc_checker_unit.cpp - builds the store's structural check (tests/store) into this test
 * program: a test group compiles only the files of its own folder.
 */
#include "store/doc_checker.cpp"
