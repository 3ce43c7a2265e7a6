/*
 * Reads cities from cadastro_cidades for a lookup screen, for finding a code by name and state,
 * and for checking the codes an electronic invoice needs. The lookup turns the dto into a
 * condition; PreencheColecao then runs the query and hands each row to a lambda that builds a
 * cDPCidades and its key. The two smaller queries open a recordset through Consulta and close it
 * themselves on the paths that got one. The search-field list names its columns by the alias CI,
 * so it must change together with the lookup's FROM clause.
 */
#include <mappers/pessoas/cMapCidades.h>

#include <mappers/frame/Campos.h>

#include <domain/pessoas/cDPCidades.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cMapCidades, "Jarnel.cMapCidades");

namespace {
using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

// A code column counts as missing when Null, empty or 0.
bool CodigoAusente(const rt::Variant& v) {
    // Null and empty are settled first, so only a real value is turned into text.
    if (v.IsNull() || v.IsEmpty()) return true;
    const std::string texto = rt::Trim(rt::CStr(v));
    // The test is on the trimmed text, so a number 0 and a text " 0 " both count as missing.
    return texto.empty() || texto == "0";
}
}  // namespace

cMapCidades::cMapCidades() : cMapeador("cMapCidades", Nivel::Proprio) {}

// With bolPeloCodigoMunicipio the condition is that one code and nothing else from the dto;
// otherwise CondicaoDaConsulta builds it from the dto, with CI.codigo as the code column.
bool cMapCidades::ObtemDadosCidades(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta, bool bolPeloCodigoMunicipio) {
    return Protege("cIMapCidades_ObtemDadosCidades", false, [&] {
        auto& dto = *dtoTelaConsulta;
        std::shared_ptr<cCondicao> condicao;
        if (bolPeloCodigoMunicipio) {
            condicao = cColecaoMetaDados::CondicaoFixa("CI.codigo_municipio", Op::Igual, Como::Numero,
                                                       cUtlGeral::TextoNumeroLido(dto.Codigo));
            // A null condition means the text gave no usable number. Raising here keeps a null
            // filter from reaching PreencheColecao.
            if (!condicao) rt::Raise(rt::errnum::InvalidProcedureCall, "Código de município inválido: " + dto.Codigo);
            dto.Condicao = condicao;
        } else {
            condicao = CondicaoDaConsulta(dto, "CI.codigo");
        }
        return PreencheColecao(
            "SELECT * FROM cadastro_cidades CI", condicao, "CI.codigo", *dto.colecao(),
            [&](ado::Recordset& rs, std::string& chave) {
                auto c = std::make_shared<cDPCidades>();
                c->Codigo = campo::Longo(rs, "codigo");
                c->Descricao = campo::Texto(rs, "cidade");
                c->CodigoMunicipio = campo::Longo(rs, "codigo_municipio");
                c->Estado = campo::Texto(rs, "estado");
                c->CEP(campo::Texto(rs, "cep"));
                // ddd and codigo_pais go through TrataNulos with its date switch off, so a Null
                // becomes 0 before the conversion to a number.
                c->DDD = rt::CInt(Utl().TrataNulos(rs("ddd"), false));
                c->Distancia = campo::Moeda(rs, "distancia");
                c->Empresa = campo::Longo(rs, "empresa");
                c->DataAlteracao = campo::Data(rs, "data_alteracao");
                c->DataCadastro = campo::Data(rs, "data_cadastro");
                c->CodigoPais = rt::CLng(Utl().TrataNulos(rs("codigo_pais"), false));
                // The cast keeps the low eight bits: 0 and 1 pass unchanged, while a stored -1
                // would arrive as 255.
                c->Inativo = static_cast<uint8_t>(campo::Longo(rs, "inativo"));
                chave = std::to_string(c->Codigo);
                return rt::ObjectPtr(c);
            });
    });
}

// TRANSLATE swaps characters by position, so both lists must stay the same length and in the same
// order. A stored "São Paulo" becomes "SAO PAULO" and is found by "sao paulo". The state is
// compared exactly as given, with no change of case.
int32_t cMapCidades::ObtenhaCodigoCidadePelaDescricao(std::string& strNomeCidade, std::string& strEstado) {
    return Protege("cIMapCidades_ObtenhaCodigoCidadePelaDescricao", int32_t{0}, [&]() -> int32_t {
        // Only the stored name loses its accents (Ç stays); the name given is
        // only put in capitals.
        std::string sql =
            "SELECT CC.codigo FROM cadastro_cidades CC WHERE UPPER(TRANSLATE(CC.cidade, "
            "'ÁÀÂÃÄáàâãäÉÈÊËéèêëÍÌÎÏíìîïÓÒÕÔÖóòõôöÚÙÛÜúùûüç', "
            "'AAAAAaaaaaEEEEeeeeIIIIiiiiOOOOOoooooUUUUuuuuc')) = UPPER(" +
            cUtlGeral::TextoCitado(strNomeCidade) + ") AND cc.estado = " + cUtlGeral::TextoCitado(strEstado);
        auto rs = Consulta(sql);
        if (!rs) return 0;
        // There is no ORDER BY: if two rows share name and state, the first one the database
        // returns gives the code.
        const int32_t codigo = rs->Eof() ? 0 : campo::Longo(*rs, "codigo");
        rs->Close();
        return codigo;
    });
}

// Stops at the first problem, so a city lacking both codes is reported for its municipality code
// only.
bool cMapCidades::ValidaCodigoObrigatorioNFE(int32_t lngCodigo) {
    return Protege("cIMapCidades_ValidaCodigoObrigatorioNFE", false, [&] {
        auto rs = Consulta(Utl().sqlNumero("SELECT codigo_municipio, codigo_pais FROM cadastro_cidades WHERE ", 2,
                                           "codigo = ", lngCodigo));
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            Erros().Alerta("Código da Cidade Inválida! - Verifique o Cadastro!", 64);
            return false;
        }
        // Both values are copied out before the recordset closes, so no query is left open while
        // an alert is shown.
        const rt::Variant municipio = (*rs)("codigo_municipio");
        const rt::Variant pais = (*rs)("codigo_pais");
        rs->Close();
        if (CodigoAusente(municipio)) {
            Erros().Alerta(" Verifique Cadastro de Cidades Campo Código Municipío!", 64);
            return false;
        }
        if (CodigoAusente(pais)) {
            Erros().Alerta(" Verifique Cadastro de Cidades Campo Código País!", 64);
            return false;
        }
        return true;
    });
}

void cMapCidades::PreencheComboPesquisaCidade(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                              std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("cIMapCidades_PreencheComboPesquisaCidade", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado,
                       {{"Cidade", "CI.cidade", "cidade", eTipodeDados::Alfanumerico},
                        {"Código", "CI.codigo", "cidade", eTipodeDados::Numerico},
                        {"Estado", "CI.estado", "cidade", eTipodeDados::Alfanumerico},
                        {"Código Município", "CI.codigo_municipio", "cidade", eTipodeDados::Numerico},
                        {"DDD", "CI.ddd", "cidade", eTipodeDados::Numerico}});
        // Protege works with a returned value; this 0 only satisfies it and is dropped.
        return 0;
    });
}
