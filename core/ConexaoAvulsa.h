#pragma once
// A statement run on a connection of its own, opened from the shared
// connection data (key "0") and closed at once. The error log uses it so
// that its row survives the rollback that follows most failures, and so
// that writing it can never report again.

#include <string_view>

// True when the statement ran; never throws and never shows anything.
bool ExecutaEmConexaoAvulsa(std::string_view sql) noexcept;

// The same on a connection opened from the given connection string (the
// business-rule entities work over a connection of their own).
bool ExecutaEmConexaoAvulsa(std::string_view sql, std::string_view stringConexao) noexcept;
