// Adding a clerk to a site (nuvo-host add-clerk NAME).
#pragma once

#include <string>

namespace host {

// Makes `name` a clerk of the site: on PostgreSQL a login role of its own in the clerks' group
// (PostgresRoles.h) with `password` (none when empty), and on either database a user of the
// company, with the right to change and approve slips of every program; a user already there
// keeps its rights. Run as the site's owner. Answers the clerks' group ("" on SQLite). Throws
// std::runtime_error (or DatabaseError); the user is added only after the role is made.
std::string AddClerk(const std::string& name, const std::string& password);

// The clerk's password: the environment variable NUVO_CLERK_PASSWORD when it is set, else asked
// for on the terminal without echo (twice), else the first line of standard input.
std::string ReadClerkPassword(const std::string& name);

}  // namespace host
