/*
 * doc_checker_unit.cpp - builds the store's structural check into this test program.
 */
#include "store/doc_checker.cpp"
