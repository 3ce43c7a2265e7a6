#pragma once
// The conditions the seal controllers hand to the seal mapper: numbers only,
// on the mapper's fixed columns (LC the seal, AL its authorization, LCF its
// technician link, LCS its service), the used and linked seals as
// sub-selects on the service and technician tables.

#include <core/cCondicao.h>

#include <cstdint>
#include <memory>

namespace condicoes_lacre {

std::shared_ptr<cCondicao> DaAutorizacao(int32_t autorizacao);
std::shared_ptr<cCondicao> DoFuncionario(int32_t funcionario);
std::shared_ptr<cCondicao> Utilizado();
std::shared_ptr<cCondicao> Vinculado();
std::shared_ptr<cCondicao> NuncaUtilizado();
std::shared_ptr<cCondicao> SemFuncionario();

}  // namespace condicoes_lacre
