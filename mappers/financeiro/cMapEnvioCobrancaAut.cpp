#include <mappers/financeiro/cMapEnvioCobrancaAut.h>

#include <core/VariasLojas.h>

#include <mappers/financeiro/TituloComum.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/financeiro/cDPEnvioCobrancaAut.h>
#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Date.h>

COM_REGISTER_CLASS(cMapEnvioCobrancaAut, "Jarnel.cMapEnvioCobrancaAut");

cMapEnvioCobrancaAut::cMapEnvioCobrancaAut() : cMapeador("cMapEnvioCobrancaAut", Nivel::Proprio) {}

bool cMapEnvioCobrancaAut::Salvar(const std::shared_ptr<rt::Collection>& colEnvioCobr) {
    return Protege("Salvar", false, [&] {
        bool ok = true;
        {
            TransacaoPersistencia transacao(Gerente());
            if (colEnvioCobr)
                for (const auto& elemento : *colEnvioCobr) {
                    // A failure inside the loop is reported here and counts
                    // as a failed insert.
                    ok = Protege("Salvar", false, [&] {
                        const auto& item = prop::Definido(elemento.AsObject<cDPEnvioCobrancaAut>());
                        const std::string chave = std::to_string(item.DPFinanceiro()->IDFinanceiro);
                        const auto& envio = prop::Definido(colEnvioCobr->ItemAs<cDPEnvioCobrancaAut>(rt::Variant(chave)));
                        const auto titulo = envio.DPFinanceiro();
                        const int32_t empresa = titulo->DPEmpresa()->Codigo;
                        ColunasSql c;
                        c.Numero("fk_empresa", empresa)
                            .Numero("fk_financeiro", titulo->IDFinanceiro)
                            .Data("dataenvio", rt::Today())
                            .Texto("hora", titulocomum::HoraDoRegistro());
                        return Gerente().InserirRecordset("tb_cobrancaautomatica", c.Colunas(), c.Valores(), empresa,
                                                          false);
                    });
                    if (!ok) break;
                }
            if (ok) transacao.Confirma();
            else transacao.Desfaz();
        }
        if (!ok) Erros().Alerta("Inconsistência na atualização dos dados", 48);
        return ok;
    });
}

bool cMapEnvioCobrancaAut::Excluir(const std::shared_ptr<cDPEnvioCobrancaAut>& DPEnvioCobAut) {
    return Protege("Excluir", false, [&] {
        const auto titulo = prop::Definido(DPEnvioCobAut).DPFinanceiro();
        const int32_t empresa = titulo->DPEmpresa()->Codigo;
        return Gerente().DeleteSintetico("tb_cobrancaautomatica",
                                         Utl().sqlNumero("", 2, "fk_empresa = ", empresa) +
                                             Utl().sqlNumero("", 2, " AND fk_financeiro = ", titulo->IDFinanceiro),
                                         empresa, false, false);
    });
}

bool cMapEnvioCobrancaAut::ObtemDadosTitulosEnviadoCobrancaAut(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) {
    return Protege("ObtemDadosTitulosEnviadoCobrancaAut", false, [&] {
        auto& dto = prop::Definido(dtoTelaConsulta);
        if (!dto.Condicao || dto.Condicao->Vazia())
            dto.Condicao = Fixa("TCA.fk_empresa", cCondicao::Operador::Maior, cCondicao::Comparacao::Numero, "0");
        const std::string colunas =
            "CL.codigo, CL.nome_fantasia, DR.codigo_portador, DR.numero_do_documento, DR.empresa, DR.data_prorrogado, "
            "TCA.dataenvio, DR.saldo, DR.nosso_numero, DR.numero_da_duplicata";
        auto rs = Consulta(MarcaVariasLojas(VariasLojas::CobrancaAutomaticaEnviados) + "SELECT " + colunas +
                           " FROM duplicata_receber DR INNER JOIN cliente CL ON CL.codigo = DR.codigo_do_cliente "
                           "INNER JOIN tb_cobrancaautomatica TCA ON TCA.fk_financeiro = DR.numero_do_documento AND "
                           "TCA.fk_empresa = DR.empresa WHERE " + dto.Condicao->Sql() + " GROUP BY " + colunas +
                           " ORDER BY CL.nome_fantasia ASC");
        if (!rs) return false;
        auto colecao = dto.colecao();
        for (; !rs->Eof(); rs->MoveNext()) {
            auto envio = std::make_shared<cDPEnvioCobrancaAut>();
            auto t = envio->DPFinanceiro();
            t->DPPortador()->Codigo = campo::Longo(*rs, "codigo_portador");
            t->IDFinanceiro = campo::Longo(*rs, "numero_do_documento");
            t->DPEmpresa()->Codigo = campo::Longo(*rs, "empresa");
            t->DataProrrogado = campo::Data(*rs, "data_prorrogado");
            t->Saldo = campo::Moeda(*rs, "saldo");
            t->NumeroDuplicata = campo::Texto(*rs, "numero_da_duplicata");
            t->NossoNumero = campo::Texto(*rs, "nosso_numero");
            t->DPPessoa()->RazaoSocial = campo::Texto(*rs, "nome_fantasia");
            t->DPPessoa()->Codigo = campo::Longo(*rs, "codigo");
            envio->Data = campo::Data(*rs, "dataenvio");
            // A title sent on two days comes twice: it is listed once, with
            // its first sending in the list's order.
            const std::string chave = std::to_string(t->IDFinanceiro);
            if (colecao->Exists(chave)) continue;
            colecao->Add(rt::Variant(rt::ObjectPtr(envio)), rt::Variant(chave));
        }
        rs->Close();
        return true;
    });
}

void cMapEnvioCobrancaAut::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                 std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("PreencheComboPesquisa", false, [&] {
        // "Nome Cliente" searches the name the list shows.
        PreencheCampos(colColecaoMetaDados, cDPMetaDado,
                       {{"Nome Cliente", "CL.nome_fantasia", "cliente", eTipodeDados::Alfanumerico},
                        {"N. Título", "DR.numero_da_duplicata", "duplicata_receber", eTipodeDados::Alfanumerico},
                        {"Data do Envio", "TCA.dataenvio", "tb_data_atualizacao", eTipodeDados::Data},
                        {"Data Vencimento", "DR.data_do_vencimento", "duplicata_receber", eTipodeDados::Data}});
        return true;
    });
}
