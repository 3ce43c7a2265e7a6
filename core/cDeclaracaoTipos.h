#pragma once
// The records the core library publishes with its enumerations, and the
// public class that only carries those declarations.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <core/Enumeracoes.h>

// One column pair of a batched update.
struct TRecordAtualizacao {
    std::string Tabela;
    std::string CampoAtualizacao;  // the column that is set
    std::string CampoCondicao;     // the column that selects the rows
    eTipodeDados TipoCampoAtualizacao{};  // how the new values are written
    eTipodeDados TipoCampoCondicao{};     // how the selecting values are written
};

// One row of a batched update.
struct TRecordValorAtualizacao {
    std::string ValorCondicao;     // value of the selecting column
    std::string ValorAtualizacao;  // the new value
};

// One class of an ABC curve.
struct TDadosCurvaABC {
    std::string CurvaClasse;    // the class letter
    rt::Currency ValordaClasse;  // the class's amount
    int32_t QtdRegistroClasse = 0;  // rows in the class
};

// Public class without members; nothing creates it.
class cDeclaracaoTipos : public rt::Object {
public:
    cDeclaracaoTipos() = default;
    ~cDeclaracaoTipos() override;
};
