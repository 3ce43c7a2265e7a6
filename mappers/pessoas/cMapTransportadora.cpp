#include <mappers/pessoas/cMapTransportadora.h>

#include <mappers/frame/Campos.h>

#include <domain/pessoas/cDPTransportadora.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cMapTransportadora, "Jarnel.cMapTransportadora");

namespace {
std::string Verificado(cUtlGeral& utl, ado::Recordset& rs, const char* coluna) {
    return rt::CStr(utl.VerificaNulo(rs.Fields().Item(coluna)));
}
}  // namespace

cMapTransportadora::cMapTransportadora() : cMapeador("cMapTransportadora", Nivel::Proprio) {}

bool cMapTransportadora::ObtemDadosTransportadora(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) {
    return Protege("cIMapTransportadora_ObtemDadosTransportadora", false, [&] {
        auto& dto = *dtoTelaConsulta;
        auto condicao = CondicaoDaConsulta(dto, "codigo");
        return PreencheColecao("SELECT TP.* FROM transportadora TP", condicao, "codigo",
                                *dto.colecao(), [&](ado::Recordset& rs, std::string& chave) {
                                    auto t = std::make_shared<cDPTransportadora>();
                                    t->Codigo = campo::Longo(rs, "codigo");
                                    t->Nome = campo::Texto(rs, "nome");
                                    t->NomeFantasia = campo::Texto(rs, "fantasia");
                                    chave = std::to_string(t->Codigo);
                                    return rt::ObjectPtr(t);
                                });
    });
}

void cMapTransportadora::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("cIMapTransportadora_PreencheComboPesquisa", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado,
                       {{"Nome", "TP.nome", "transportadora", eTipodeDados::Alfanumerico},
                        {"Nome Fantasia", "TP.fantasia", "transportadora", eTipodeDados::Alfanumerico},
                        {"Código", "TP.codigo", "transportadora", eTipodeDados::Numerico}});
        return 0;
    });
}

std::shared_ptr<cDPTransportadora> cMapTransportadora::ObterTransportadora(std::string& strCodigo) {
    return Protege("cIMapTransportadora_ObterTransportadora", std::shared_ptr<cDPTransportadora>(),
                   [&]() -> std::shared_ptr<cDPTransportadora> {
                       auto t = std::make_shared<cDPTransportadora>();
                       const std::string codigo = rt::Trim(strCodigo);
                       if (!rt::IsNumeric(rt::Variant(codigo))) return t;
                       auto rs = Consulta(Utl().sqlNumero("SELECT * FROM transportadora WHERE ", 2, "codigo = ",
                                                          rt::Variant(rt::CDbl(rt::Variant(codigo)))));
                       if (!rs) return nullptr;
                       if (rs->Eof()) {
                           rs->Close();
                           return t;
                       }
                       auto& u = Utl();
                       auto p = t->DPPessoa();
                       t->Codigo = rt::CLng(u.VerificaNulo(rs->Fields().Item("codigo")));
                       p->RazaoSocial = Verificado(u, *rs, "nome");
                       p->NomeFantasia = Verificado(u, *rs, "fantasia");
                       p->Endereco = Verificado(u, *rs, "endereco");
                       p->Bairro = Verificado(u, *rs, "bairro");
                       p->Telefone(Verificado(u, *rs, "telefone"));
                       p->CNPJ(Verificado(u, *rs, "cgc"));
                       p->DPCidade()->Descricao = Verificado(u, *rs, "cidade");
                       p->DPCidade()->Estado = Verificado(u, *rs, "uf");
                       t->ContaContabil = Verificado(u, *rs, "conta_contabil");
                       rs->Close();
                       return t;
                   });
}

bool cMapTransportadora::RetornaDPTransportadora(std::shared_ptr<cDPTransportadora>& DPTransportadora) {
    return Protege("cIMapTransportadora_RetornaDPTransportadora", false, [&] {
        if (!DPTransportadora) return false;
        auto lida = ObtemPorCodigo<cDPTransportadora>(
            std::to_string(DPTransportadora->Codigo), false,
            [&](std::shared_ptr<dtoTelasConsulta>& dto) { return ObtemDadosTransportadora(dto); });
        if (!lida) return false;
        DPTransportadora = lida;
        return true;
    });
}
