#pragma once
#include <string>
#include <utility>
#include <vector>

#include "email/Remetente.h"

namespace email {

// The MIME text of a message already checked: From, the To and Cc headers,
// and the attachments as (file name, bytes).
std::string MontaMensagemValidada(const Mensagem& m, const std::string& from, const std::vector<std::string>& to,
                                  const std::vector<std::string>& cc,
                                  const std::vector<std::pair<std::string, std::string>>& anexos);

} // namespace email
