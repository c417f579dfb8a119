/*
 * oracle_unit.cpp - builds the shared oracle (tests/support) into this test program.
 */
#include "support/oracle.cpp"
