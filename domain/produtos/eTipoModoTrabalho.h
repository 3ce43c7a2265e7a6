#pragma once
// Which product mark the product lookup screen works on
// (dtoTelaConsultaProdutos::ModoTrabalho).

#include <cstdint>

enum class eTipoModoTrabalho : int32_t {
    Inativo = 1,
    EnviaPocket = 2,
    BloqueioMovimentacao = 3,
    AtivosEcommerce = 4,
    BalancaAutomatica = 5,
};
