/*
 * Looks up employees, suppliers, carriers and manufacturers, and fills single objects by code.
 * Each lookup builds a condition from the dto, joins cadastro_cidades for the city, and lets
 * PreencheColecao turn the rows into domain objects keyed by code in the dto's collection. The
 * fills by code run those same lookups through ObtemPorCodigo, so a filter or column changed in a
 * lookup changes the matching fill too. The rest lists the search fields for the screens and hands
 * out new codes for a fixed set of tables.
 */
#include <mappers/pessoas/cMapPessoa.h>

#include <mappers/frame/Campos.h>

#include <domain/pessoas/cDPFabricante.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

#include <com/Registry.h>
#include <functional>

COM_REGISTER_CLASS(cMapPessoa, "Jarnel.cMapPessoa");

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

// The columns TrataNulos reads with its date switch off: a Null is 0, the
// text "0" in a text property.
std::string TextoOuZero(cUtlGeral& utl, ado::Recordset& rs, std::string_view coluna) {
    // The Null is replaced before the conversion, so a missing e-mail, for instance, is shown as
    // "0" and not as an empty text.
    return rt::CStr(utl.TrataNulos(rs(coluna), false));
}
int32_t NumeroOuZero(cUtlGeral& utl, ado::Recordset& rs, std::string_view coluna) {
    return rt::CLng(utl.TrataNulos(rs(coluna), false));
}

}  // namespace

cMapPessoa::cMapPessoa() : cMapeador("cMapPessoa", Nivel::Proprio) {}

// Turns a list such as "('A', B)" into the condition coluna = "A" or coluna = "B". The text is
// taken apart and each item becomes a condition of its own, so the caller's list is never pasted
// into the SQL as it stands. One bad item makes the whole result null, never a shorter list.
std::shared_ptr<cCondicao> cMapPessoa::CondicaoLista(std::string_view coluna, std::string_view lista) {
    std::string texto = rt::Trim(std::string(lista));
    // The size test comes first, so that front and back are not called on an empty text and a lone
    // bracket does not count as both.
    if (texto.size() < 2 || texto.front() != '(' || texto.back() != ')') return nullptr;
    texto = texto.substr(1, texto.size() - 2);
    std::shared_ptr<cCondicao> condicao;
    size_t inicio = 0;
    // The comparison is <= so that an empty last item is still seen. "(A,)" leaves "A,": after A
    // the start is 2, equal to the size, one more round finds an empty item and the list is
    // refused. "()" is refused the same way on its first round.
    while (inicio <= texto.size()) {
        size_t fim = texto.find(',', inicio);
        if (fim == std::string::npos) fim = texto.size();
        std::string item = rt::Trim(texto.substr(inicio, fim - inicio));
        // Quoted items may hold blanks and punctuation, but no further quote. Commas are split on
        // before quotes are looked at, so "('A,B')" breaks into two pieces with a stray quote each
        // and is refused.
        if (item.size() >= 2 && item.front() == '\'' && item.back() == '\'') {
            item = item.substr(1, item.size() - 2);
            if (item.find('\'') != std::string::npos) return nullptr;
        } else {
            // An unquoted item may hold only letters, digits and underscores. The cast to unsigned
            // char is needed because isalnum is undefined for negative values, which accented
            // characters can give where char is signed.
            for (char c : item)
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return nullptr;
        }
        if (item.empty()) return nullptr;
        auto igual = cColecaoMetaDados::CondicaoFixa(coluna, Op::Igual, Como::Texto, item);
        if (!igual) return nullptr;
        // The first item stands alone and later ones are joined with Ou, so a row has to match
        // just one of them.
        condicao = condicao ? cCondicao::Ou(condicao, igual) : igual;
        // Steps past the comma; after the last item this is one more than the size, which ends the
        // loop.
        inicio = fim + 1;
    }
    return condicao;
}

// Beyond the dto's own criteria, up to three filters are added, each joined with E: the user, the
// categories and the inactive flag. They narrow one another, so an inactive employee of a wanted
// category is still left out unless BuscaInativos is set.
bool cMapPessoa::ObtemDadosFuncionario(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons, const std::string& strCategoria) {
    return Protege("cIMapPessoa_ObtemDadosFuncionario", false, [&] {
        auto& dto = *dtoTelaCons;
        auto condicao = CondicaoDaConsulta(dto, "FU.codigo");
        // A user of 0 or less means no filter by user. The column is the same relacao that fills
        // IDUsuario below.
        if (dto.Usuario > 0)
            condicao = cCondicao::E(condicao, cColecaoMetaDados::CondicaoFixa("FU.relacao", Op::Igual, Como::Numero,
                                                                              std::to_string(dto.Usuario)));
        // A blank text asks for all categories, whereas a list that cannot be read raises an
        // error. Passing over a bad list would silently show employees of every category.
        if (!rt::Trim(strCategoria).empty()) {
            auto categorias = CondicaoLista("FU.categoria", strCategoria);
            if (!categorias) rt::Raise(rt::errnum::InvalidProcedureCall, "Lista de categorias inválida: " + strCategoria);
            condicao = cCondicao::E(condicao, categorias);
        }
        if (!dto.BuscaInativos)
            condicao = cCondicao::E(condicao, cColecaoMetaDados::CondicaoFixa("FU.inativo", Op::Igual, Como::Texto, "0"));
        // Stored back so that the dto carries the complete condition, with the filters added
        // above.
        dto.Condicao = condicao;
        auto colecao = dto.colecao();
        // The LEFT JOIN keeps employees whose city code matches no city. Their cidade and estado
        // come back Null, and TextoOuZero turns both into "0".
        return PreencheColecao(
            "SELECT FU.*, CC.cidade, CC.estado FROM funcionario FU LEFT JOIN cadastro_cidades CC ON CC.codigo = "
            "FU.codigo_cidade",
            condicao, "FU.codigo", *colecao, [&](ado::Recordset& rs, std::string& chave) {
                auto f = std::make_shared<cDPFuncionario>();
                auto p = f->DPPessoa();
                f->Codigo = campo::Longo(rs, "codigo");
                p->Codigo = f->Codigo;
                p->RazaoSocial = campo::Texto(rs, "nome");
                // The employee table supplies a single name, so both name properties of the person
                // get it.
                p->NomeFantasia = p->RazaoSocial;
                auto cidade = p->DPCidade();
                // This code comes from the employee's own row, so it is there even when the join
                // found no city.
                cidade->Codigo = campo::Longo(rs, "codigo_cidade");
                cidade->Descricao = TextoOuZero(Utl(), rs, "cidade");
                cidade->Estado = TextoOuZero(Utl(), rs, "estado");
                cidade->CEP(campo::Texto(rs, "cep"));
                p->Endereco = campo::Texto(rs, "endereco");
                p->Telefone(campo::Texto(rs, "telefone"));
                p->Bairro = campo::Texto(rs, "bairro");
                p->Email = TextoOuZero(Utl(), rs, "email");
                f->ComissaoVarejo = campo::Moeda(rs, "comissao_varejo");
                f->Cargo = campo::Texto(rs, "cargo");
                f->IDUsuario = NumeroOuZero(Utl(), rs, "relacao");
                f->DescontoAtacado = campo::Moeda(rs, "desc_atacado");
                f->DescontoVarejo = campo::Moeda(rs, "desc_varejo");
                f->DescSomenteLogado = campo::Logico(rs, "desconto_somente_logado");
                chave = std::to_string(f->Codigo);
                return rt::ObjectPtr(f);
            });
    });
}

// The INNER JOIN leaves out a supplier whose codigo_cidade matches no city, so such a supplier is
// absent from the list and cannot be filled by PreencheDPFornecedor either. FO.inativo is handed
// to CondicaoDaConsulta together with the code column.
bool cMapPessoa::ObtemDadosFornecedor(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) {
    return Protege("cIMapPessoa_ObtemDadosFornecedor", false, [&] {
        auto& dto = *dtoTelaCons;
        auto condicao = CondicaoDaConsulta(dto, "FO.codigo", "FO.inativo");
        auto colecao = dto.colecao();
        return PreencheColecao(
            "SELECT FO.*, CC.cidade, CC.estado FROM fornecedor FO INNER JOIN cadastro_cidades CC ON CC.codigo = "
            "FO.codigo_cidade",
            condicao, "FO.codigo", *colecao, [&](ado::Recordset& rs, std::string& chave) {
                auto f = std::make_shared<cDPfornecedor>();
                // A new person is put in place before it is fetched back, so each row fills a
                // person of its own.
                f->DPPessoa(std::make_shared<cDPPessoa>());
                auto p = f->DPPessoa();
                f->Codigo = campo::Longo(rs, "codigo");
                p->Codigo = f->Codigo;
                p->RazaoSocial = campo::Texto(rs, "razao_social");
                p->NomeFantasia = campo::Texto(rs, "nome_fantasia");
                p->Endereco = campo::Texto(rs, "endereco");
                p->Bairro = campo::Texto(rs, "bairro");
                p->Telefone(campo::Texto(rs, "telefone"));
                p->Fax(campo::Texto(rs, "fax"));
                p->Contato = campo::Texto(rs, "contatos");
                p->CNPJ(campo::Texto(rs, "cgc"));
                auto cidade = p->DPCidade();
                cidade->Codigo = campo::Longo(rs, "codigo_cidade");
                cidade->Descricao = campo::Texto(rs, "cidade");
                cidade->Estado = campo::Texto(rs, "estado");
                // A Null delivery time reads as 0, so afterwards it cannot be told from a stored
                // 0.
                f->PrazoEntrega = NumeroOuZero(Utl(), rs, "prazo_entrega");
                p->Observacoes = campo::Texto(rs, "observacoes");
                p->Email = TextoOuZero(Utl(), rs, "email");
                f->ContaContabil = TextoOuZero(Utl(), rs, "conta_contabil");
                chave = std::to_string(f->Codigo);
                return rt::ObjectPtr(f);
            });
    });
}

// Built like the supplier lookup: an INNER JOIN that needs a matching city, and TR.inativo as the
// inactive column. The table has its own column names, nome and fantasia where suppliers have
// razao_social and nome_fantasia, and e_mail for the address.
bool cMapPessoa::ObtemDadosTransportadora(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) {
    return Protege("cIMapPessoa_ObtemDadosTransportadora", false, [&] {
        auto& dto = *dtoTelaCons;
        auto condicao = CondicaoDaConsulta(dto, "TR.codigo", "TR.inativo");
        auto colecao = dto.colecao();
        return PreencheColecao(
            "SELECT TR.*, CC.cidade, CC.estado FROM transportadora TR INNER JOIN cadastro_cidades CC ON CC.codigo = "
            "TR.codigo_cidade",
            condicao, "TR.codigo", *colecao, [&](ado::Recordset& rs, std::string& chave) {
                auto t = std::make_shared<cDPTransportadora>();
                t->DPPessoa(std::make_shared<cDPPessoa>());
                auto p = t->DPPessoa();
                t->Codigo = campo::Longo(rs, "codigo");
                p->Codigo = t->Codigo;
                p->RazaoSocial = campo::Texto(rs, "nome");
                p->NomeFantasia = campo::Texto(rs, "fantasia");
                p->InscricaoEstadual = campo::Texto(rs, "inscricao_estadual");
                p->Endereco = campo::Texto(rs, "endereco");
                p->Bairro = campo::Texto(rs, "bairro");
                p->Telefone(campo::Texto(rs, "telefone"));
                p->Fax(campo::Texto(rs, "fax"));
                auto cidade = p->DPCidade();
                cidade->Codigo = campo::Longo(rs, "codigo_cidade");
                cidade->Descricao = campo::Texto(rs, "cidade");
                cidade->Estado = campo::Texto(rs, "uf");
                cidade->CEP(campo::Texto(rs, "cep"));
                const std::string cgc = campo::Texto(rs, "cgc");
                // One property serves companies and individuals: cgc wins when it has any text,
                // and cpf is read only when it is empty.
                p->CNPJ(!cgc.empty() ? cgc : campo::Texto(rs, "cpf"));
                p->Email = TextoOuZero(Utl(), rs, "e_mail");
                t->ContaContabil = TextoOuZero(Utl(), rs, "conta_contabil");
                t->CodigoANTT = campo::Texto(rs, "antt");
                chave = std::to_string(t->Codigo);
                return rt::ObjectPtr(t);
            });
    });
}

// Unlike the supplier and carrier lookups, this one names no inactive column to
// CondicaoDaConsulta. Its city columns are renamed to NomeCidade and NomeEstado, which keeps them
// apart from whatever FA.* brings along.
bool cMapPessoa::ObtemDadosFabricante(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) {
    return Protege("cIMapPessoa_ObtemDadosFabricante", false, [&] {
        auto& dto = *dtoTelaCons;
        // Each store numbers its manufacturers from its own last code: the
        // logged store's, or two stores' code 7 meet under one key.
        auto condicao = cCondicao::E(CondicaoDaConsulta(dto, "FA.codigo"), Igual("FA.empresa", EmpresaLogada()));
        auto colecao = dto.colecao();
        return PreencheColecao(
            "SELECT FA.*, CC.cidade AS NomeCidade, CC.estado AS NomeEstado FROM cadastro_fabricante FA INNER JOIN "
            "cadastro_cidades CC ON CC.codigo = FA.codigo_cidade",
            condicao, "FA.codigo", *colecao, [&](ado::Recordset& rs, std::string& chave) {
                auto f = std::make_shared<cDPFabricante>();
                auto p = f->DPPessoa();
                f->Codigo = campo::Longo(rs, "codigo");
                p->Codigo = f->Codigo;
                p->RazaoSocial = campo::Texto(rs, "nome_fabricante");
                // A manufacturer has one name column, which fills both name properties.
                p->NomeFantasia = p->RazaoSocial;
                auto cidade = p->DPCidade();
                cidade->Codigo = campo::Longo(rs, "codigo_cidade");
                cidade->Descricao = campo::Texto(rs, "NomeCidade");
                cidade->Estado = campo::Texto(rs, "NomeEstado");
                p->Telefone(campo::Texto(rs, "telefone"));
                // The code alone is enough as a key because the condition has already limited the
                // rows to one store.
                chave = std::to_string(f->Codigo);
                return rt::ObjectPtr(f);
            });
    });
}

// Shared by the supplier, carrier and manufacturer fills, which differ only in the type and in the
// lookup passed as a member pointer. A lookup given here must put objects of type T in the dto's
// collection. The body stands in this .cpp, so another source file could not instantiate it by
// itself.
template <class T>
bool cMapPessoa::Preenche(std::shared_ptr<T>& objeto, int32_t codigo, bool buscaInativos,
                          bool (cMapPessoa::*consulta)(std::shared_ptr<dtoTelasConsulta>&)) {
    auto achado = ObtemPorCodigo<T>(std::to_string(codigo), buscaInativos,
                                    [&](std::shared_ptr<dtoTelasConsulta>& dto) { return (this->*consulta)(dto); });
    if (!achado) return false;
    // Assigned only after a hit: on failure the caller keeps the object it passed in. On success
    // it gets a new object, and other holders of the old one do not see the change.
    objeto = achado;
    return true;
}

// Does the work of Preenche by hand, because ObtemDadosFuncionario takes a second argument and
// does not fit the member pointer type. The empty category text switches the category filter off.
bool cMapPessoa::PreencheDPFuncionario(std::shared_ptr<cDPFuncionario>& DPFuncionario) {
    return Protege("cIMapPessoa_PreencheDPFuncionario", false, [&] {
        if (!DPFuncionario) return false;
        // The false leaves BuscaInativos off, and this method has no parameter to change that, so
        // an inactive employee is not found by code.
        auto achado = ObtemPorCodigo<cDPFuncionario>(std::to_string(DPFuncionario->Codigo), false,
                                                     [&](std::shared_ptr<dtoTelasConsulta>& dto) {
                                                         return ObtemDadosFuncionario(dto, {});
                                                     });
        if (!achado) return false;
        DPFuncionario = achado;
        return true;
    });
}

bool cMapPessoa::PreencheDPFornecedor(std::shared_ptr<cDPfornecedor>& DPFornecedor, bool bolBuscaInativo) {
    return Protege("cIMapPessoa_PreencheDPFornecedor", false, [&] {
        // The pointer is tested first, and && stops there when it is null, so Codigo is never read
        // from a missing object. The code is passed by value, so replacing the object later does
        // not affect the search.
        return DPFornecedor &&
               Preenche(DPFornecedor, DPFornecedor->Codigo, bolBuscaInativo, &cMapPessoa::ObtemDadosFornecedor);
    });
}

// Same guard and same fill as for suppliers; bolBuscaInativo travels through ObtemPorCodigo to the
// carrier lookup.
bool cMapPessoa::PreencheDPTransportadora(std::shared_ptr<cDPTransportadora>& DPTransportadora, bool bolBuscaInativo) {
    return Protege("cIMapPessoa_PreencheDPTransportadora", false, [&] {
        return DPTransportadora && Preenche(DPTransportadora, DPTransportadora->Codigo, bolBuscaInativo,
                                            &cMapPessoa::ObtemDadosTransportadora);
    });
}

// The code is searched within the logged store only, since the lookup adds that filter: the same
// code can give another manufacturer, or none, after a change of store.
bool cMapPessoa::PreencheDPFabricante(std::shared_ptr<cDPFabricante>& DPFabricante, bool bolBuscaInativo) {
    return Protege("cIMapPessoa_PreencheDPFabricante", false, [&] {
        return DPFabricante &&
               Preenche(DPFabricante, DPFabricante->Codigo, bolBuscaInativo, &cMapPessoa::ObtemDadosFabricante);
    });
}

// The first text of each entry is the label and the second the column to search. The city entry
// works on CC, the joined city table, so the employee lookup must keep that join and its alias.
void cMapPessoa::PreencheComboPesquisaFuncionario(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                  MetaDados& cDPMetaDado) {
    Protege("cIMapPessoa_PreencheComboPesquisaFuncionario", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado,
                       {{"Descrição", "FU.nome", "funcionario", eTipodeDados::Alfanumerico},
                        {"Código", "FU.codigo", "funcionario", eTipodeDados::Numerico},
                        {"Cargo", "FU.cargo", "funcionario", eTipodeDados::Alfanumerico},
                        {"Cidade", "CC.cidade", "cadastro_cidade", eTipodeDados::Alfanumerico}});
        return 0;
    });
}

// Here too the city is searched through the join, while the other entries use the supplier's own
// columns under FO.
void cMapPessoa::PreencheComboPesquisaFornecedor(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                 MetaDados& cDPMetaDado) {
    Protege("cIMapPessoa_PreencheComboPesquisaFornecedor", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado,
                       {{"Descrição", "FO.razao_social", "fornecedor", eTipodeDados::Alfanumerico},
                        {"Nome Fantasia", "FO.nome_fantasia", "fornecedor", eTipodeDados::Alfanumerico},
                        {"Código", "FO.codigo", "fornecedor", eTipodeDados::Numerico},
                        {"Cidade", "CC.cidade", "cadastro_cidade", eTipodeDados::Alfanumerico}});
        return 0;
    });
}

void cMapPessoa::PreencheComboPesquisaTransportadora(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                     MetaDados& cDPMetaDado) {
    Protege("cIMapPessoa_PreencheComboPesquisaTransportadora", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado,
                       {{"Nome", "TP.nome", "transportadora", eTipodeDados::Alfanumerico},
                        {"Nome Fantasia", "TP.fantasia", "transportadora", eTipodeDados::Alfanumerico},
                        {"Código", "TP.codigo", "transportadora", eTipodeDados::Numerico}});
        return 0;
    });
}

// Offers name and code only; the columns carry the alias FA of the manufacturer lookup.
void cMapPessoa::PreencheComboPesquisaFabricante(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                 MetaDados& cDPMetaDado) {
    Protege("cIMapPessoa_PreencheComboPesquisaFabricante", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado,
                       {{"Nome Fabricante", "FA.nome_fabricante", "cadastro_fabricante", eTipodeDados::Alfanumerico},
                        {"Código", "FA.codigo", "cadastro_fabricante", eTipodeDados::Numerico}});
        return 0;
    });
}

// Gives the next code for one of four tables that keep their code in the column codigo.
int32_t cMapPessoa::ObterNovoCodigoPessoa(std::string_view tabela) {
    return Protege("ObterNovoCodigoPessoa", int32_t{0}, [&]() -> int32_t {
        // The name is compared exactly, capitals included, before it is passed on as a table name,
        // so no other text gets that far. cadastro_fabricante is refused as well: its codes are
        // counted per store, and this method takes no store.
        if (tabela != "funcionario" && tabela != "fornecedor" && tabela != "transportadora" && tabela != "cliente")
            rt::Raise(rt::errnum::InvalidProcedureCall, "Tabela de pessoas inválida: " + std::string(tabela));
        return ProximoCodigo(tabela, "codigo");
    });
}
