#pragma once
// The two registrations of fiscal codes that carry the approximate tax
// burden of the IBPT table (NCM codes, service types): one table each, the
// same columns but the code's and the third rate's, the same writes. A
// write runs in a transaction of its own with its audit row and answers a
// cDPRetorno; the key is the one the database gave the inserted row. No
// level of the shared connection. cMapNCM and cMapTipoServico derive from
// this and convert their data objects.

#include <mappers/frame/ColunasSql.h>
#include <mappers/frame/cMapeador.h>

#include <core/cColecaoMetaDados.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class cDPRetorno;

class cMapCodigoIBPT : public cMapeador {
public:
    // One row of either table.
    struct Codigo {
        int32_t chave = 0;
        std::string codigo;
        std::string descricao;
        double nacional = 0;
        double internacional = 0;
        double terceira = 0;  // state (NCM) or municipal (service type)
    };

    struct Tabela {
        const char* tabela;          // tb_ncm
        const char* chave;           // pk_ncm
        const char* colunaCodigo;    // ncm
        const char* colunaTerceira;  // aliquota_ibpt_estadual
        const char* tela;            // the audit rows' screen
        const char* rotuloCodigo;    // the lookup's label of the code column
        std::string (*inclusao)(const Codigo&);
        std::string (*alteracao)(const Codigo&);
        std::string (*exclusao)(const Codigo&);
    };

protected:
    cMapCodigoIBPT(std::string nomeClasse, const Tabela& tabela);

    // "Registro salvo com sucesso!" with the new key, or the failure's text
    // after the rollback.
    std::shared_ptr<cDPRetorno> Cria(std::string_view procedimento, Codigo& c);
    std::shared_ptr<cDPRetorno> Edita(std::string_view procedimento, const Codigo& c);
    std::shared_ptr<cDPRetorno> Exclui(std::string_view procedimento, const Codigo& c);

    // The row of that key / of that code (the first), or none. A Null
    // description reads "Sem Descrição".
    std::optional<Codigo> PelaChave(int32_t chave);
    std::optional<Codigo> PeloCodigo(std::string_view codigo);

    // The lookup: strFiltro is the label of the column searched, whose
    // stored text must contain strCondicao in capitals; ordered by that
    // column, at most lngQtdeRegistros rows (0: none), keyed "0", "1", ...
    // Nothing for an unknown label (reported by the builder).
    std::shared_ptr<rt::Collection> Busca(std::string_view strFiltro, std::string_view strCondicao,
                                          int32_t lngQtdeRegistros,
                                          const std::function<rt::ObjectPtr(const Codigo&)>& objeto);

private:
    const cColecaoMetaDados& CamposBusca() const;
    Codigo Lido(ado::Recordset& rs) const;
    ColunasSql Colunas(const Codigo& c) const;
    static std::shared_ptr<cDPRetorno> Resposta(bool resultado, std::string mensagem, int32_t codigo = 0);

    const Tabela& t_;
    cColecaoMetaDados campos_;
};
