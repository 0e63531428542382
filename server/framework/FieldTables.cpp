#include "server/framework/FieldTables.h"

// The tables and their getters, generated from the schema data.
#include "schemagen/FieldTables.inc"
