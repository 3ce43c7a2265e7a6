/*
 * Writes, reads and searches the rows of tb_bem_imobilizado. Each operation runs inside Protege,
 * which gets the procedure name and the value to return on failure. Both writes start from the
 * column list of Colunas and add the link to the main asset in their own way. The single read and
 * the search both build their objects through Lido, so the two give the same fields.
 */
#include <mappers/cadastros/cMapBemImobilizado.h>

#include <mappers/frame/ColunasSql.h>

#include <domain/cadastros/cDPBemImobilizado.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMapBemImobilizado, "Jarnel.cMapBemImobilizado");

namespace {
constexpr const char* kTabela = "tb_bem_imobilizado";

// The main asset's code is text in the object but a number in the table. Both writes convert it
// here, so 0 means "no main asset" to each of them.
int64_t CodigoPrincipal(const cDPBemImobilizado& b) {
    return rt::CLng(rt::Variant(cUtlGeral::TextoNumeroLido(b.CodigoBemPrincipal)));
}

// The key and the main-asset link are left out: the key is never written from the object, and the
// link is treated differently on insert and on change.
ColunasSql Colunas(const cDPBemImobilizado& b) {
    ColunasSql c;
    c.Numero("tipomercadoria", b.TipoMercadoria)
        .Texto("descricao_bem", b.Descricao)
        .Numero("numero_parcelas", b.NumeroParcelas)
        .Texto("fk_produto", b.CodigoProduto)
        .Texto("conta_contabil", b.CodigoConta);
    return c;
}

// Every column through the null-safe read (a Null text is empty, a Null
// number 0).
rt::ObjectPtr Lido(ado::Recordset& r, cUtlGeral& utl) {
    auto b = std::make_shared<cDPBemImobilizado>();
    // Reads from the row the recordset stands on; Lido does not move it, so the caller must have
    // checked for the end first.
    auto valor = [&](const char* coluna) { return utl.VerificaNulo(r.Fields()[coluna]); };
    b->Codigo = rt::CLng(valor("pk_bem_imobilizado"));
    b->CodigoProduto = rt::CStr(valor("fk_produto"));
    b->CodigoBemPrincipal = rt::CStr(valor("fk_bem_principal"));
    b->CodigoConta = rt::CStr(valor("conta_contabil"));
    b->Descricao = rt::CStr(valor("descricao_bem"));
    b->TipoMercadoria = rt::CInt(valor("tipomercadoria"));
    b->NumeroParcelas = rt::CInt(valor("numero_parcelas"));
    return b;
}
}  // namespace

cMapBemImobilizado::cMapBemImobilizado() : cMapeador("cMapBemImobilizado", Nivel::Nenhum) {}

const cColecaoMetaDados& cMapBemImobilizado::CamposPesquisa() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The last argument numbers the fields 0, 1, 2 and has to follow the order when
    // one is added.
    static const cColecaoMetaDados campos = [] {
        cColecaoMetaDados c;
        c.Adicione("Código", "pk_bem_imobilizado", kTabela, eTipodeDados::Numerico, 0);
        c.Adicione("Descrição", "descricao_bem", kTabela, eTipodeDados::Alfanumerico, 1);
        c.Adicione("Código Produto", "fk_produto", kTabela, eTipodeDados::Alfanumerico, 2);
        return c;
    }();
    return campos;
}

bool cMapBemImobilizado::InserirRegistro(std::shared_ptr<cDPBemImobilizado>& DPBem) {
    return Protege("cIMapBemImobilizado_InserirRegistro", false, [&] {
        ColunasSql c = Colunas(*DPBem);
        // With a code of 12 the column is added with value 12; with 0 it is missing from the
        // statement and the database's own default applies. DPBem->Codigo is not changed by the
        // insert.
        if (const int64_t principal = CodigoPrincipal(*DPBem)) c.Numero("fk_bem_principal", principal);
        return Gerente().InserirRecordset(kTabela, c.Colunas(), c.Valores(), EmpresaLogada(), false);
    });
}

bool cMapBemImobilizado::AlterarRegistro(std::shared_ptr<cDPBemImobilizado>& DPBem) {
    return Protege("cIMapBemImobilizado_AlterarRegistro", false, [&] {
        ColunasSql c = Colunas(*DPBem);
        // Clearing the main asset on the screen clears the link.
        c.CodigoOuNulo("fk_bem_principal", CodigoPrincipal(*DPBem));
        // The key appears only in the condition, not among the assignments, so a change cannot
        // renumber an asset.
        return Gerente().AlterarRecordset(kTabela, c.Atribuicoes(), Igual("pk_bem_imobilizado", DPBem->Codigo)->Sql(),
                                          EmpresaLogada(), false);
    });
}

bool cMapBemImobilizado::ExcluirRegistro(int32_t& lngCodigo) {
    return Protege("cIMapBemImobilizado_ExcluirRegistro", false, [&] {
        return Gerente().DeleteSintetico(kTabela, Igual("pk_bem_imobilizado", lngCodigo)->Sql(), EmpresaLogada(), false,
                                         false);
    });
}

std::shared_ptr<cDPBemImobilizado> cMapBemImobilizado::ObterRegistro(int32_t& lngCodigo) {
    return Protege("cIMapBemImobilizado_ObterRegistro", std::shared_ptr<cDPBemImobilizado>(),
                   [&]() -> std::shared_ptr<cDPBemImobilizado> {
        auto rs = Consulta(std::string("SELECT * FROM ") + kTabela + " WHERE " +
                           Igual("pk_bem_imobilizado", lngCodigo)->Sql());
        // Callers can tell two cases apart: null means that the query gave no recordset, an object
        // with Codigo 0 that no row has this code.
        if (!rs) return nullptr;
        // Lido returns the general object pointer that the search needs, so the type is recovered
        // here. The cast succeeds because Lido creates this very class.
        auto b = rs->Eof() ? std::make_shared<cDPBemImobilizado>()
                           : std::dynamic_pointer_cast<cDPBemImobilizado>(Lido(*rs, Utl()));
        // The values are already copied into the object, so closing the recordset does not affect
        // the result.
        rs->Close();
        return b;
    });
}

std::shared_ptr<rt::Collection> cMapBemImobilizado::ObterRegistros(std::string& strCampo, std::string& strCriterio,
                                                                   std::string& strFiltro) {
    return Protege("cIMapBemImobilizado_ObterRegistros", std::shared_ptr<rt::Collection>(), [&] {
        cColecaoMetaDados::RegrasCriterio regras;
        regras.SensivelCaixa = true;
        regras.MaiorMenorComoTexto = true;
        // The field name typed by the user is resolved through CamposPesquisa, so a new search
        // field is added there and not in this SELECT.
        return BuscaPorCriterio(CamposPesquisa(), strCampo, strCriterio, strFiltro, regras,
                                std::string("SELECT * FROM ") + kTabela, nullptr, "",
                                [&](ado::Recordset& r) { return Lido(r, Utl()); });
    });
}
