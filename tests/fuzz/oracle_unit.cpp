/*
 * oracle_unit.cpp - builds the shared oracle (tests/support) into this test program: a
 * test group compiles only the files of its own folder.
 */
#include "support/oracle.cpp"
