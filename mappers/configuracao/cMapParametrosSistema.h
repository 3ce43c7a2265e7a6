#pragma once
// The store's parameters (dados_impressora, one row per company) with the
// group code levels of niveis_codigo_grupo, read into cDPParametrosSistema.
// Writes nothing. A column the database lacks is skipped, so databases of
// older versions still read.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapParametrosSistema.h>

#include <cstdint>
#include <memory>

class cDPParametrosSistema;

class cMapParametrosSistema : public cMapeador, public cIMapParametrosSistema {
public:
    cMapParametrosSistema();

    // Every parameters row into colColecao keyed by its fk_empresa, each
    // with the group levels of lngEmpresa. False for no row or a failed row.
    bool ObtemDadosParametrosSistema(int32_t lngEmpresa, std::shared_ptr<rt::Collection>& colColecao) override;
    // The first parameters row, without the group levels; nothing for none.
    std::shared_ptr<cDPParametrosSistema> ObterParametrosSistema() override;
    // The parameters of cDPParametro->Empresa replace the caller's object;
    // False (the object kept) when the company has none.
    bool PreencheDPParametrosSistema(std::shared_ptr<cDPParametrosSistema>& cDPParametro) override;

    // False, after saying so, when the company's replenishment time is not
    // set; False silently when the company has no parameters.
    bool ValidaTempoReposicao(int32_t lngEmpresa);
    bool VerificarUtilizacaoContabil(int32_t lngEmpresa);

private:
    // Reads every column of the row it knows; False after the report for a
    // row that cannot be read (a Null where a value is needed).
    bool PreencheObjeto(ado::Recordset& rs, rt::Collection& colecao, std::shared_ptr<cDPParametrosSistema>* lido);
};
