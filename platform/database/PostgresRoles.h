// The roles of a site on PostgreSQL. The role that sets the site up owns the schema and its
// tables. The clerks work through a group role that holds exactly what the servers need: to use
// the schema, and to read, add, change and delete rows and take ids of its tables; nothing that
// changes the schema itself. Each clerk logs in as a role of its own in that group, so that the
// servers know who calls (Database::AuthenticatedAccount).
//
// The group's name is the database's name followed by "_clerks" ("nuvo_clerks"), or the schema's
// when the site's search_path names one other than "public".
#pragma once

#include <string>

namespace database {

class PostgresRoles {
 public:
  // Creates the clerks' group of the site at `location` when it is missing and grants it its
  // rights on every table and sequence of the schema (again on every call, so tables created since
  // are covered). Run as the schema's owner, with the right to create roles. Answers the group's
  // name. Throws DatabaseError.
  static std::string SetUpClerksGroup(const std::string& location);

  // Makes `clerk` a login role in the clerks' group (setting the group up first). A new role
  // gets `password`, an existing one has it changed; an empty password leaves the role without
  // one (it then logs in by peer or certificate authentication). The password goes to the server
  // only as its SCRAM verifier, made here. Throws DatabaseError (std::invalid_argument for a
  // name PostgreSQL cannot hold); the message never holds the password. Answers the group's name.
  static std::string AddClerk(const std::string& location, const std::string& clerk,
                              const std::string& password);
};

}  // namespace database
