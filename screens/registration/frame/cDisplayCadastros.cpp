/*
 * Opens the registration screens and lookups for callers and hands back what the user chose. The
 * Consulta members mostly share one decision: maintenance mode shows the lookup modeless and
 * returns nothing, an object without a code opens a modal picker, and an object with a code is
 * fetched through a mapper with no screen. The templates at the top carry these paths, and Membro
 * turns an error on them into false. Results travel through the caller's shared pointer. The
 * Cadastro members open a screen, either a fresh one or the kept default instance.
 */
#include <screens/registration/frame/cDisplayCadastros.h>

#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/resultados/cDPRetornoConsulta.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapCidades.h>
#include <domain/interfaces/cIMapGrupoPessoa.h>
#include <domain/interfaces/cIMapPessoa.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPGrupoPessoa.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/resultados/dtoTelasConsulta.h>
#include <screens/registration/produtos/Cadastro_grupo.h>
#include <screens/registration/frame/Senha.h>
#include <screens/registration/empresa/cadastro_empresa.h>
#include <screens/registration/faturamento/cadastro_faturamento.h>
#include <screens/registration/pessoas/cadastro_fornecedor.h>
#include <screens/registration/clientes/cadastro_grupo_personalizado.h>
#include <screens/registration/clientes/grupo_personalizado_cliente.h>
#include <screens/registration/pessoas/cadastro_pais.h>
#include <screens/registration/pessoas/frm_cadastro_rapido_pessoa.h>
#include <screens/registration/consultas/consulta_cidades.h>
#include <screens/registration/consultas/consulta_cliente.h>
#include <domain/interfaces/cIMapCliente.h>
#include <domain/pessoas/cDPCliente.h>
#include <screens/registration/consultas/consulta_convenio.h>
#include <screens/registration/consultas/consulta_fabricante.h>
#include <screens/registration/consultas/consulta_funcionario.h>
#include <screens/registration/consultas/consulta_portador.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/interfaces/cIMapBancos.h>
#include <domain/interfaces/cIMapCadConveniado.h>
#include <domain/pessoas/cDPConveniado.h>
#include <domain/pessoas/cDPFabricante.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <screens/registration/consultas/consulta_ListaPreco.h>
#include <screens/registration/consultas/consulta_cadastropos.h>
#include <screens/registration/consultas/consulta_empresa.h>
#include <domain/produtos/cDPListaPrecoCliente.h>
#include <screens/registration/consultas/consulta_faturamento.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIMapCadEmpresas.h>
#include <screens/registration/consultas/consulta_fornecedor.h>
#include <screens/registration/consultas/consulta_grupo.h>
#include <screens/registration/consultas/consulta_marca.h>
#include <screens/registration/consultas/consulta_produtos.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/interfaces/cIMapFormaFaturamento.h>
#include <domain/interfaces/cIMapGrupoProd.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <screens/registration/consultas/consulta_grupopessoa.h>
#include <domain/produtos/dtoLacre.h>
#include <screens/registration/consultas/consulta_gerenciador_tef.h>
#include <screens/registration/cadastros/frm_cadastro_gerenciador_tef.h>
#include <screens/registration/consultas/consulta_lacre.h>
#include <screens/registration/produtos/frm_cadastro_inativo.h>
#include <screens/registration/produtos/cadastro_desconto_progressivo_valor.h>
#include <screens/registration/consultas/consulta_desconto_progressivo_produto.h>
#include <screens/registration/consultas/consulta_linhaproduto.h>
#include <screens/registration/produtos/cadastro_grupo_apresentacao_produto.h>
#include <screens/registration/produtos/cadastro_linha_produto.h>
#include <screens/registration/metas/mov_meta_vendas_vinculo_produto.h>
#include <domain/interfaces/cIMapLinhaProduto.h>
#include <domain/produtos/cDPLinhaProduto.h>
#include <screens/registration/consultas/consulta_planocontas.h>
#include <screens/registration/consultas/consulta_transportadora.h>
#include <domain/contabil/cDPPlanoConta.h>
#include <domain/interfaces/cIMapPlanoContas.h>
#include <domain/interfaces/cIMapTransportadora.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <screens/registration/estoque/cadastro_endereco_estoque.h>
#include <screens/registration/cadastros/cadastro_faixaPeriodoInadimplencia.h>
#include <screens/registration/tributacao/cadastro_ncm.h>
#include <screens/registration/tributacao/cadastro_tipo_servico.h>
#include <screens/registration/cadastros/frm_cadastro_bem_imobilizado.h>
#include <screens/registration/tributacao/frm_cadastro_cnae.h>
#include <screens/registration/produtos/frm_cadastro_configuracao_balanca.h>
#include <screens/registration/configuracao/frm_cadastro_configuracao_docfiscal.h>
#include <screens/registration/produtos/frm_cadastro_marca.h>
#include <screens/registration/configuracao/frm_parametros1.h>
#include <screens/registration/clientes/cadastro_grupo_personalizado_tipo.h>
#include <screens/registration/produtos/cadastro_cliente_licenca_pf_produtos.h>
#include <domain/cadastros/cDPLicencaProdutoPF.h>
#include <screens/registration/comissoes/cadastro_comissao_definicao.h>
#include <screens/registration/produtos/cadastro_layout_importacao_rastreabilidade.h>
#include <screens/registration/comissoes/cadastro_comissao_funcao_participante.h>
#include <screens/registration/comissoes/cadastro_comissao_grupo_participante.h>
#include <domain/comissao/cDPComissaoFuncaoParticipante.h>
#include <domain/comissao/cDPComissaoGrupoParticipante.h>
#include <domain/pessoas/cDPTipoGrupoPersonalizado.h>
#include <screens/registration/cadastros/frm_cadastro_credenciadora.h>
#include <screens/registration/consultas/frm_consulta_cadastros.h>

#include <core/cUtlGeral.h>

#include <com/Registry.h>
#include <functional>
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Form.h>

// Registers the class under the name that COM clients create it by, so changing the text breaks
// those that ask for it.
COM_REGISTER_CLASS(cDisplayCadastros, "Fenrow.cDisplayCadastros");

namespace {

constexpr const char* kOrigem = "cDisplayCadastros - ";

// Builds the origin text handed to ProtegeChamada. The member's name is typed by hand at each
// call, so a renamed member needs its text changed too.
std::string OrigemDisplay(const char* membro) {
    return std::string(kOrigem) + membro;
}


// A fetch by code: a request carrying the code; the object the mapper
// stored under that code, or none.
template <class T>
std::shared_ptr<T> Armazenado(const std::shared_ptr<dtoTelasConsulta>& pedido, const std::string& chave) {
    // The key goes in as text, so "12" means the entry stored under that key and not the twelfth
    // entry; the lookups by position pass an int32_t instead. Testing Exists first makes a missing
    // code an ordinary null and not a failed access.
    auto colecao = pedido->colecao();
    if (!colecao || !colecao->Exists(chave)) return nullptr;
    return colecao->template ItemAs<T>(rt::Variant(chave));
}

// Codigo serves twice: the mapper searches by it, and Armazenado later uses the same text as the
// key. It therefore has to be written the way the mapper writes its keys, which is why callers
// pass plain std::to_string digits or a trimmed code.
std::shared_ptr<dtoTelasConsulta> PedidoPorCodigo(std::string codigo, bool inativos = false) {
    auto pedido = std::make_shared<dtoTelasConsulta>();
    pedido->Codigo = std::move(codigo);
    pedido->BuscaInativos = inativos;
    return pedido;
}

// Fetch by code: the object the mapper stored under the code replaces the
// caller's; a missing one is told with the member's message and gives false.
template <class T, class Busca>
bool TrocaPeloCodigo(std::shared_ptr<T>& objeto, std::shared_ptr<dtoTelasConsulta> pedido, Busca busca,
                     const char* mensagem) {
    // The search runs first and the collection is read only afterwards, because a search may put
    // another collection into the request, as the one in ConsultaPortador does. A search that
    // fails and one that succeeds without the wanted key both end as null.
    auto achado = busca(pedido) ? Armazenado<T>(pedido, pedido->Codigo) : nullptr;
    if (!achado) {
        cErros().Alerta(mensagem);
        return false;
    }
    // Replaced only at the very end: after a miss or an error the caller still holds the object it
    // came with, its code included.
    objeto = achado;
    return true;
}

// Maintenance mode: the lookup shown modeless as the entry to the
// registration; nothing comes back.
template <class Tela>
void Manutencao(bool inativos) {
    // The local handle is dropped right after Show returns, while the user is still working in the
    // modeless window, so nothing could be read back here. Settings have to be made before Show.
    auto tela = ui::New<Tela>();
    tela->dtoTelasCons()->BuscaInativos = inativos;
    tela->Show(ui::Modality::Modeless);
}

// Picker mode: a fresh lookup shown modally with the caller's object; the
// object of the row the user left with comes back, or the caller's own.
template <class Tela, class T>
void Escolhe(std::shared_ptr<T>& objeto, std::shared_ptr<T> Tela::*propriedade, bool inativos,
             const std::function<void(Tela&)>& prepara = {}) {
    auto tela = ui::New<Tela>();
    tela->dtoTelasCons()->BuscaInativos = inativos;
    // Runs before the caller's object is handed over and before the screen is shown, so a
    // preparation may set filters but must not count on the object being in the property yet.
    if (prepara) prepara(*tela);
    (*tela).*propriedade = objeto;
    tela->Show(ui::Modality::Modal);
    // Read while the local handle still holds the closed screen. A property the screen left alone
    // gives back the same pointer, so leaving without a choice needs no case of its own; a caller
    // that came with null may leave with null.
    objeto = (*tela).*propriedade;
}

// Runs the body of a Consulta member: an error reported on the way answers
// false, whatever the member had decided before it.
template <class F>
bool Membro(const char* nome, bool& resultado, F corpo) {
    // The true returned by the inner lambda says only that the body ran to its end; the member's
    // answer is resultado, taken by reference because the body changes it. A member that had set
    // it to true and then fails in its mapper still answers false.
    if (!ProtegeChamada(OrigemDisplay(nome), false, [&] {
            corpo();
            return true;
        }))
        resultado = false;
    return resultado;
}

// The open check of the members that have one: a lookup already open has
// been told ("Tela já se encontra aberta").
bool JaAberta(const char* legenda) { return cUtlGeral().VerificaTelaAberta(legenda, ""); }

} // namespace

bool cDisplayCadastros::ConsultaFuncionario(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPFuncionario>> cDPFuncionarios,
                                            bool bolBuscaInativo, const std::string& strCategoria) {
    bool resultado = true;
    return Membro("ConsultaFuncionario", resultado, [&] {
        // A reference to the caller's own pointer, so an assignment made by Escolhe or
        // TrocaPeloCodigo reaches the caller directly. Copying the pointer here would lose the
        // employee found.
        auto& funcionario = cDPFuncionarios();
        if (bolApenasCRUD) {
            Manutencao<consulta_funcionario>(false);
            return;
        }
        // The null test must come first, as the code is read through the pointer. A null object
        // and one with code 0 both mean that nothing was chosen yet and open the picker; code 35
        // skips the screen and fetches employee 35.
        if (!funcionario || funcionario->Codigo == 0) {
            Escolhe<consulta_funcionario>(funcionario, &consulta_funcionario::cDPFuncionario, bolBuscaInativo,
                                          [&](consulta_funcionario& t) { t.strCategoria = strCategoria; });
            return;
        }
        resultado = TrocaPeloCodigo(
            funcionario, PedidoPorCodigo(std::to_string(funcionario->Codigo), bolBuscaInativo),
            [&](auto& pedido) {
                auto mapa = cCrdCadastros().CrieMapPessoa();
                // The category narrows the fetch just as it narrows the picker above, so both
                // paths have to receive the same strCategoria.
                return mapa && mapa->ObtemDadosFuncionario(pedido, strCategoria);
            },
            "Funcionário não localizado ou inativo no sistema!");
    });
}

bool cDisplayCadastros::ConsultaLinhaProduto(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPLinhaProduto>> DPLinhaProduto,
                                             bool bolBuscaInativo) {
    bool resultado = true;
    return Membro("ConsultaLinhaProduto", resultado, [&] {
        auto& linha = DPLinhaProduto();
        if (bolApenasCRUD) {
            Manutencao<consulta_linhaproduto>(false);
            return;
        }
        // Taken before the object can be replaced, and empty when there is none. A caller may pass
        // a line with code 0 and only IDGrupo filled: the picker then opens with that group as its
        // search group, while the fetch sends the same group along with the code.
        const std::string grupo = linha ? linha->IDGrupo : std::string();
        if (!linha || linha->Codigo == 0) {
            Escolhe<consulta_linhaproduto>(linha, &consulta_linhaproduto::cDPLinhaProdutos, bolBuscaInativo,
                                           [&](consulta_linhaproduto& t) { t.strCodGrupoPesq = grupo; });
            return;
        }
        auto pedido = PedidoPorCodigo(std::to_string(linha->Codigo), bolBuscaInativo);
        pedido->IDGrupo = grupo;
        // The mapper numbers the lines it finds: the one line is the first.
        auto mapa = cCrdCadastros().CrieMapLinhaProdutos();
        auto achada = mapa && mapa->ObtemDadosLinhaProduto(pedido) && pedido->colecao()->Count() > 0
                          ? pedido->colecao()->ItemAs<cDPLinhaProduto>(rt::Variant(int32_t{1}))
                          : nullptr;
        if (!achada) {
            cErros().Alerta("Linha de produto não localizado ou inativo no sistema!");
            resultado = false;
            return;
        }
        linha = achada;
    });
}

// Modal: a fresh screen, let go when it closes; modeless: the one screen,
// brought forward as it is when shown again.
void cDisplayCadastros::CadastroLinhaProduto(uint8_t bytModal) {
    ProtegeChamada(OrigemDisplay("CadastroLinhaProduto"), [&] {
        // Only the value 1 asks for the modal screen; any other value opens the modeless one.
        if (bytModal == 1)
            ui::New<cadastro_linha_produto>()->Show(ui::Modality::Modal);
        else
            ui::DefaultInstance<cadastro_linha_produto>().Show(ui::Modality::Modeless);
    });
}

bool cDisplayCadastros::ConsultaProdutos(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPProduto>> cDPProd,
                                         bool bolBuscaInativo, const std::string& strTipoProduto) {
    bool resultado = true;
    return Membro("ConsultaProdutos", resultado, [&] {
        auto& produto = cDPProd();
        if (bolApenasCRUD) {
            Manutencao<consulta_produtos>(false);
            return;
        }
        // Product codes are text, so no code means blank after trimming, not zero. The fetch below
        // trims in the same way, and the trimmed text is also the key the product is looked up by.
        if (!produto || rt::Trim(produto->Codigo).empty()) {
            // Read before Escolhe, which overwrites the caller's pointer on return. An object with
            // a blank code can still carry a status for the picker; without an object it is 0.
            const uint8_t status = produto ? produto->Status : 0;
            Escolhe<consulta_produtos>(produto, &consulta_produtos::cDPProduto, bolBuscaInativo,
                                       [&](consulta_produtos& t) {
                                           // An empty type leaves the lookup's own setting
                                           // untouched instead of overwriting it with an empty
                                           // text. The type reaches only the picker; the fetch by
                                           // code does not look at it.
                                           if (!strTipoProduto.empty()) t.dtoTelasCons()->tipo = strTipoProduto;
                                           t.bytStatus = status;
                                       });
            return;
        }
        resultado = TrocaPeloCodigo(
            produto, PedidoPorCodigo(rt::Trim(produto->Codigo), bolBuscaInativo),
            [](auto& pedido) {
                auto mapa = cCrdCadastros().CrieMapProduto();
                return mapa && mapa->ObtemDadosProduto(pedido, nullptr);
            },
            "Produto não localizado ou inativo no sistema!");
    });
}

bool cDisplayCadastros::ConsultaGrupoProduto(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPGrupo>> cDPGrupoProd) {
    bool resultado = true;
    return Membro("ConsultaGrupoProduto", resultado, [&] {
        auto& grupo = cDPGrupoProd();
        if (bolApenasCRUD) {
            auto tela = ui::New<consulta_grupo>();
            // Tells the lookup that it serves as the way into the registration. Manutencao sets no
            // such flag, so this member opens the screen by itself.
            tela->bolCadastro = true;
            tela->Show(ui::Modality::Modeless);
            return;
        }
        // Serves both paths: the picker receives it as bytStatus, and the fetch passes it to
        // ObtemDadosGrupo. It is read before either of them can replace the caller's object.
        const uint8_t status = grupo ? grupo->Status : 0;
        if (!grupo || rt::Trim(grupo->Codigo).empty()) {
            // The picker sets no inactive switch.
            Escolhe<consulta_grupo>(grupo, &consulta_grupo::cDPGrupoProd, false,
                                    [&](consulta_grupo& t) { t.bytStatus = status; });
            return;
        }
        // A group that exists but does not load (another status) leaves the
        // caller's object as it was, and still answers true.
        std::string codigo = rt::Trim(grupo->Codigo);
        auto mapa = cCrdCadastros().CrieMapGrupoProduto();
        // Existence is asked apart from loading, because only a missing group is an error here.
        // TrocaPeloCodigo would treat a group that did not load like one that does not exist, so
        // it does not fit this member.
        if (!mapa || !mapa->VerificarExistenciaGrupo(codigo)) {
            cErros().Alerta("Grupo de produto não localizado ou inativo no sistema!");
            resultado = false;
            return;
        }
        auto pedido = PedidoPorCodigo(codigo);
        if (mapa->ObtemDadosGrupo(pedido, status))
            if (auto achado = Armazenado<cDPGrupo>(pedido, codigo)) grupo = achado;
    });
}

bool cDisplayCadastros::ConsultaPortador(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPPortador>> DPPortador) {
    bool resultado = true;
    return Membro("ConsultaPortador", resultado, [&] {
        auto& portador = DPPortador();
        if (bolApenasCRUD) {
            // Maintenance of carriers asks for inactive ones too, whatever the caller; the picker
            // below passes false.
            Manutencao<consulta_portador>(true);
            return;
        }
        if (!portador || portador->Codigo == 0) {
            Escolhe(portador, &consulta_portador::cDPPortador, false);
            return;
        }
        resultado = TrocaPeloCodigo(
            portador, PedidoPorCodigo(std::to_string(portador->Codigo)),
            [](auto& pedido) {
                auto mapa = cCrdCadastros().CrieMapBanco();
                if (!mapa || !mapa->ObtemDadosPortador(pedido)) return false;
                // The carriers' read keys its rows by position (the lookup's
                // order); the fetch finds the carrier by its code.
                auto porCodigo = std::make_shared<rt::Collection>();
                // Positions start at 1 and run up to Count. Rows with codes 7 and 3 stand under 1
                // and 2 and are stored again under "7" and "3", so a request for carrier 3 finds
                // the second row and not whatever stands third.
                for (int32_t i = 1; i <= pedido->colecao()->Count(); ++i) {
                    auto p = pedido->colecao()->template ItemAs<cDPPortador>(rt::Variant(i));
                    const std::string chave = p ? std::to_string(p->Codigo) : std::string();
                    // The first row wins when a code comes twice; a second Add under the same key
                    // would clash with the entry already there. Rows without an object are left
                    // out.
                    if (p && !porCodigo->Exists(chave)) porCodigo->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(chave));
                }
                // Put into the request before returning true, since Armazenado reads the
                // collection from the request once this search is done.
                pedido->colecao(porCodigo);
                return true;
            },
            "Portador/Banco não localizado ou inativo no sistema!");
    });
}

bool cDisplayCadastros::ConsultaPlanoContas(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPPlanoConta>> cDPPlanoContas,
                                            bool bolBuscaInativo) {
    bool resultado = true;
    return Membro("ConsultaPlanoContas", resultado, [&] {
        auto& conta = cDPPlanoContas();
        if (bolApenasCRUD) {
            Manutencao<consulta_planocontas>(bolBuscaInativo);
            return;
        }
        // The account is identified by ContaReduzida, not by a Codigo: the same field decides
        // between picker and fetch and becomes the key of the request, so the two uses have to
        // change together.
        if (!conta || conta->ContaReduzida == 0) {
            Escolhe(conta, &consulta_planocontas::cDPPlanoConta, bolBuscaInativo);
            return;
        }
        resultado = TrocaPeloCodigo(
            conta, PedidoPorCodigo(std::to_string(conta->ContaReduzida), bolBuscaInativo),
            [](auto& pedido) {
                auto mapa = cCrdCadastros().CrieMapPlanoContas();
                return mapa && mapa->ObtemDadosPlanoContas(pedido);
            },
            "Plano de Contas não localizado ou inativo no sistema!");
    });
}

bool cDisplayCadastros::ConsultaGrupoPessoa(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPGrupoPessoa>> cDPGrupoPessoas,
                                            bool bolBuscaInativo) {
    bool resultado = true;
    return Membro("ConsultaGrupoPessoa", resultado, [&] {
        auto& grupo = cDPGrupoPessoas();
        if (bolApenasCRUD) {
            Manutencao<consulta_grupopessoa>(false);
            return;
        }
        // A group with code 0 counts as not chosen, so to open the picker a caller can pass either
        // no object or a fresh one. Picking answers true even when the user leaves without a
        // choice; the code in the object tells the difference.
        if (!grupo || grupo->Codigo == 0) {
            Escolhe(grupo, &consulta_grupopessoa::cDPGrupoPessoas, bolBuscaInativo);
            return;
        }
        resultado = TrocaPeloCodigo(
            grupo, PedidoPorCodigo(std::to_string(grupo->Codigo), bolBuscaInativo),
            [](auto& pedido) {
                auto mapa = cCrdCadastros().CrieMapGrupoPessoa();
                return mapa && mapa->ObtemDadosGrupoPessoa(pedido);
            },
            "Grupo de pessoa não localizado ou inativo no sistema!");
    });
}

bool cDisplayCadastros::ConsultaCidade(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPCidades>> cDPCidade,
                                       bool bolBuscaInativo, bool bolBuscaPeloCodigoMunicipio) {
    bool resultado = true;
    return Membro("ConsultaCidade", resultado, [&] {
        auto& cidade = cDPCidade();
        const int32_t codigo = cidade ? cidade->Codigo : 0;
        if (bolApenasCRUD) {
            Manutencao<consulta_cidades>(bolBuscaInativo);
            return;
        }
        // Searching by municipality code skips the picker even when Codigo is 0, because the city
        // is then known by CodigoMunicipio. Only a city with neither kind of search to go by is
        // left to the user.
        if (codigo == 0 && !bolBuscaPeloCodigoMunicipio) {
            Escolhe(cidade, &consulta_cidades::cDPCidade, bolBuscaInativo);
            // Unlike the other pickers here, this one answers whether a city was really chosen:
            // leaving the lookup with no object or with code 0 gives false, without a message.
            resultado = cidade && cidade->Codigo != 0;
            return;
        }
        auto mapa = cCrdCadastros().CrieMapCidades();
        std::shared_ptr<cDPCidades> achada;
        if (bolBuscaPeloCodigoMunicipio) {
            // The request carries the municipality code, but the first row is taken by position,
            // as that code is not the city's own. The other branch searches by the city's code and
            // can use it as the key. The flag passed to ObtemDadosCidades has to match the kind of
            // code sent.
            auto pedido = PedidoPorCodigo(std::to_string(cidade ? cidade->CodigoMunicipio : 0), bolBuscaInativo);
            if (mapa && mapa->ObtemDadosCidades(pedido, true) && pedido->colecao()->Count() > 0)
                achada = pedido->colecao()->ItemAs<cDPCidades>(rt::Variant(int32_t{1}));
        } else {
            auto pedido = PedidoPorCodigo(std::to_string(codigo), bolBuscaInativo);
            if (mapa && mapa->ObtemDadosCidades(pedido, false)) achada = Armazenado<cDPCidades>(pedido, pedido->Codigo);
        }
        if (!achada) {
            cErros().Alerta("Grupo de pessoa não localizado ou inativo no sistema!");
            resultado = false;
            return;
        }
        cidade = achada;
    });
}

bool cDisplayCadastros::ConsultaFabricante(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPFabricante>> DPFabricante,
                                           bool bolBuscaInativo) {
    // Starts at false so that the early return for a lookup already open answers false, and turns
    // true once that check is passed. The Consulta members that make no such check start at true.
    bool resultado = false;
    return Membro("ConsultaFabricante", resultado, [&] {
        // Stands before the mode is looked at, so while the lookup is open a fetch by code is
        // turned down too, although it would show no screen itself.
        if (JaAberta("Consulta Fabricante")) return;
        resultado = true;
        auto& fabricante = DPFabricante();
        if (bolApenasCRUD) {
            Manutencao<consulta_fabricante>(bolBuscaInativo);
            return;
        }
        if (!fabricante || fabricante->Codigo == 0) {
            Escolhe(fabricante, &consulta_fabricante::DPFabricante, bolBuscaInativo);
            return;
        }
        resultado = TrocaPeloCodigo(
            fabricante, PedidoPorCodigo(std::to_string(fabricante->Codigo)),
            [](auto& pedido) {
                auto mapa = cCrdCadastros().CrieMapPessoa();
                return mapa && mapa->ObtemDadosFabricante(pedido);
            },
            "Fabricante não localizado ou inativo no sistema!");
    });
}

bool cDisplayCadastros::ConsultaEmpresa(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPEmpresas>> DPEmpresas,
                                        bool) {
    bool resultado = false;
    return Membro("ConsultaEmpresa", resultado, [&] {
        if (JaAberta("Consulta Empresas")) return;
        resultado = true;
        auto& empresa = DPEmpresas();
        if (bolApenasCRUD) {
            // Opened directly and not through Manutencao, so no inactive switch is set on the
            // lookup.
            ui::New<consulta_empresa>()->Show(ui::Modality::Modeless);
            return;
        }
        if (!empresa || empresa->Codigo == 0) {
            // The company picked comes back; leaving without one gives the
            // caller its own object.
            auto tela = ui::New<consulta_empresa>();
            tela->Show(ui::Modality::Modal);
            // The company comes from DPEmpresaSelecionada, an output of the lookup only; the
            // caller's object is never handed in. That is why Escolhe, which sends and reads back
            // one and the same property, is not used here.
            if (tela->DPEmpresaSelecionada) empresa = tela->DPEmpresaSelecionada;
            return;
        }
        resultado = TrocaPeloCodigo(
            empresa, PedidoPorCodigo(std::to_string(empresa->Codigo)),
            [](auto& pedido) {
                auto mapa = cCrdCadastros().CrieMapCadEmpresa();
                return mapa && mapa->ObtemDadosEmpresa(pedido, 0);
            },
            "Grupo de pessoa não localizado ou inativo no sistema!");
    });
}

bool cDisplayCadastros::ConsultaFormaFat(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPFormaFaturamento>> cDPFormaFat,
                                         bool bolBuscaInativo) {
    bool resultado = false;
    return Membro("ConsultaFormaFat", resultado, [&] {
        if (JaAberta("Consulta Forma Faturamento")) return;
        resultado = true;
        auto& forma = cDPFormaFat();
        if (bolApenasCRUD) {
            auto tela = ui::New<consulta_faturamento>();
            // Manutencao would set the inactive switch but not bolCadastro, and both have to be in
            // place before Show.
            tela->dtoTelasCons()->BuscaInativos = true;
            tela->bolCadastro = true;
            tela->Show(ui::Modality::Modeless);
            return;
        }
        if (!forma || forma->Codigo == 0) {
            Escolhe(forma, &consulta_faturamento::cDPFormaFat, bolBuscaInativo);
            return;
        }
        const std::string chave = std::to_string(forma->Codigo);
        auto pedido = PedidoPorCodigo(chave, bolBuscaInativo);
        resultado = TrocaPeloCodigo(
            forma, pedido,
            [&](auto& p) {
                auto mapa = cCrdCadastros().CrieMapFormaFaturamento();
                if (!mapa) return false;
                // Local copies handed to the mapper as variables: whatever it does to them, the
                // caller's form and switch stay as they were. EntradaSaida is passed straight from
                // the caller's object, so that object must hold the right direction as well as the
                // code.
                int32_t codigo = forma->Codigo;
                bool preenche = true, inativos = bolBuscaInativo;
                std::shared_ptr<cCondicao> nenhuma;
                // The mapper has to fill this collection in place. TrocaPeloCodigo reads the
                // request's own collection afterwards, so a different collection assigned to the
                // local pointer would not be seen.
                auto colecao = p->colecao();
                return mapa->BuscaDadosFormaFaturamento(codigo, preenche, colecao, nenhuma, forma->EntradaSaida,
                                                        inativos);
            },
            "Forma de faturamento não localizado ou inativo no sistema!");
    });
}

bool cDisplayCadastros::ConsultaTransportadora(bool bolApenasCRUD,
                                               RefOpcional<std::shared_ptr<cDPTransportadora>> cDPTransportadoras,
                                               bool bolBuscaInativo) {
    bool resultado = false;
    return Membro("ConsultaTransportadora", resultado, [&] {
        if (JaAberta("Consulta Transportadora")) return;
        resultado = true;
        auto& transportadora = cDPTransportadoras();
        if (bolApenasCRUD) {
            Manutencao<consulta_transportadora>(false);
            return;
        }
        // Code 0 or no object opens the picker with the caller's inactive switch; any other code
        // goes straight to the mapper. A miss there is told to the user and leaves the caller's
        // carrier in place.
        if (!transportadora || transportadora->Codigo == 0) {
            Escolhe(transportadora, &consulta_transportadora::cDPTransportadoras, bolBuscaInativo);
            return;
        }
        resultado = TrocaPeloCodigo(
            transportadora, PedidoPorCodigo(std::to_string(transportadora->Codigo)),
            [](auto& pedido) {
                auto mapa = cCrdCadastros().CrieMapTransportadora();
                return mapa && mapa->ObtemDadosTransportadora(pedido);
            },
            "Transportadora não localizado ou inativa no sistema!");
    });
}

bool cDisplayCadastros::Senha(std::shared_ptr<dtoTelaSenha>& TelaSenha) {
    return ProtegeChamada(OrigemDisplay("Senha"), false, [&] {
        // The leading colons are needed: inside this member the bare name Senha means the method
        // itself and not the dialog class.
        auto tela = ui::New<::Senha>();
        // A null request leaves the dialog with the empty one it was built with. After the showing
        // that object is handed to the caller, so the pointer is filled on return even when it
        // came in null.
        if (TelaSenha) tela->TelaSenha = TelaSenha;
        tela->Show(ui::Modality::Modal);
        TelaSenha = tela->TelaSenha;
        // An error on the way answers false through the default given to ProtegeChamada, so true
        // always means that the dialog closed with its consent recorded.
        return TelaSenha && TelaSenha->Liberado;
    });
}

bool cDisplayCadastros::ConsultaCliente(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPCliente>> DPCliente,
                                        bool bolBuscaInativo) {
    bool resultado = false;
    return Membro("ConsultaCliente", resultado, [&] {
        if (JaAberta("Consulta Cliente")) return;
        resultado = true;
        auto& cliente = DPCliente();
        if (bolApenasCRUD) {
            Manutencao<consulta_cliente>(bolBuscaInativo);
            return;
        }
        // Same choice as in the other lookups, but the fetch after it makes no dtoTelasConsulta:
        // the client mapper works on the caller's pointer itself, so nothing has to be looked up
        // in a collection by its key.
        if (!cliente || cliente->Codigo == 0) {
            Escolhe(cliente, &consulta_cliente::DPCliente, bolBuscaInativo);
            return;
        }
        // The mapper replaces the caller's object with the client it read.
        auto mapa = cCrdCadastros().CrieMapCliente();
        if (!mapa || !mapa->PreencheDPCliente(cliente, bolBuscaInativo)) {
            cErros().Alerta("Cliente não localizado ou inativo no sistema!");
            resultado = false;
        }
    });
}

namespace {

// The supplier behind a person of role 2, fetched by its code (or picked
// when it has none); nothing when none was found or chosen.
std::shared_ptr<cDPfornecedor> FornecedorDaPessoa(cDisplayCadastros& display, const cDPPessoa& pessoa) {
    // A supplier that carries only the code, enough for ConsultaFornecedor to decide: a code above
    // zero is fetched, otherwise its lookup opens. The local pointer is passed by reference, so
    // the object returned below is the fetched one when the fetch replaced it.
    auto fornecedor = std::make_shared<cDPfornecedor>();
    fornecedor->Codigo = pessoa.Codigo;
    const std::string codigo = display.ConsultaFornecedor(fornecedor);
    // The answer is text and is tested in steps: empty means nothing was picked, and IsNumeric
    // guards the conversion, as CDbl needs a number. "0" and negative codes are turned down as
    // well, so the callers only have to test for null.
    if (codigo.empty() || !rt::IsNumeric(rt::Variant(codigo)) || rt::CDbl(rt::Variant(codigo)) <= 0) return nullptr;
    return fornecedor;
}

} // namespace

// Sends the person to the lookup of its role and copies the outcome into the same person object.
// The return value is false on every path, so a caller reads the result from the object. Only
// Codigo and RazaoSocial are taken over; ObtemDadosCompletoPorDefinicaoPessoa copies address, tax
// number and city too.
bool cDisplayCadastros::ObtemDadosPorDefinicaoPessoa(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPPessoa>> DPPessoa,
                                                     bool bolBuscaInativo) {
    ProtegeChamada(OrigemDisplay("ObtemDadosPorDefinicaoPessoa"), [&] {
        auto& pessoa = DPPessoa();
        if (!pessoa) return;
        switch (pessoa->TipoDefPessoa) {
            case eTipoDefinicaoPessoa::Fornecedor:
                if (auto f = FornecedorDaPessoa(*this, *pessoa)) {
                    pessoa->Codigo = f->Codigo;
                    pessoa->RazaoSocial = f->DPPessoa()->RazaoSocial;
                }
                break;
            case eTipoDefinicaoPessoa::Funcionario: {
                // A temporary employee that carries only the person's code steers the lookup: with
                // Codigo 0 the picker opens, with 57 employee 57 is fetched. The person itself is
                // not touched before the lookup has answered true.
                auto funcionario = std::make_shared<cDPFuncionario>();
                funcionario->Codigo = pessoa->Codigo;
                if (ConsultaFuncionario(bolApenasCRUD, funcionario, bolBuscaInativo, "") && funcionario) {
                    pessoa->Codigo = funcionario->Codigo;
                    pessoa->RazaoSocial = funcionario->DPPessoa()->RazaoSocial;
                }
                break;
            }
            case eTipoDefinicaoPessoa::Cliente: {
                auto cliente = std::make_shared<cDPCliente>();
                cliente->Codigo = pessoa->Codigo;
                // The pointer is tested along with the answer because picker mode can answer true
                // and still leave it null; the lines below read through it.
                if (ConsultaCliente(bolApenasCRUD, cliente, bolBuscaInativo) && cliente) {
                    pessoa->Codigo = cliente->Codigo;
                    pessoa->RazaoSocial = cliente->DPPessoa()->RazaoSocial;
                }
                break;
            }
            // Other roles have no lookup here, and the person stays exactly as it came.
            default:
                break;
        }
    });
    return false;
}

bool cDisplayCadastros::ConsultaConvenio(bool bolApenasCRUD, RefOpcional<std::shared_ptr<cDPConveniado>> DPConvenio,
                                         bool bolBuscaInativo) {
    bool resultado = false;
    return Membro("ConsultaConvenio", resultado, [&] {
        if (JaAberta("Consulta Convênio")) return;
        resultado = true;
        auto& conveniado = DPConvenio();
        if (bolApenasCRUD) {
            Manutencao<consulta_convenio>(bolBuscaInativo);
            return;
        }
        // The key of this record is CodigoFuncConveniado, the code of the person covered by the
        // agreement, and it alone decides between picker and mapper.
        if (!conveniado || conveniado->CodigoFuncConveniado == 0) {
            Escolhe(conveniado, &consulta_convenio::DPConveniado, bolBuscaInativo);
            return;
        }
        // The mapper fills the caller's own object.
        auto mapa = cCrdCadastros().CrieMapConveniado();
        if (!mapa || !mapa->PreencheDPConvenio(conveniado, bolBuscaInativo)) {
            cErros().Alerta("Conveniado não localizado ou inativo no sistema!");
            resultado = false;
        }
    });
}

// The screen decides from the manager it is given; the operation is not used.
void cDisplayCadastros::cadastroGerenciadorTEF(std::shared_ptr<cDPGerenciadorTEF>& DPGerenciadorTEF, int16_t&) {
    ProtegeChamada(OrigemDisplay("cadastroGerenciadorTEF"), [&] {
        auto tela = ui::New<frm_cadastro_gerenciador_tef>();
        // Handed over before Show, because the modal call returns only once the screen has closed.
        // Nothing is assigned back afterwards, so the caller's pointer still refers to the object
        // it passed in.
        tela->DPGerenciadorTEF = DPGerenciadorTEF;
        tela->Show(ui::Modality::Modal);
    });
}

void cDisplayCadastros::ConsultaGerenciadorTEF() {
    ProtegeChamada(OrigemDisplay("ConsultaGerenciadorTEF"),
                   [&] { ui::New<consulta_gerenciador_tef>()->Show(ui::Modality::Modeless); });
}

// Answers the code of the chosen brand, or 0 when nothing was chosen or an error was reported, so
// the caller cannot tell those two apart from the number alone.
int32_t cDisplayCadastros::ConsultaMarca() {
    return ProtegeChamada(OrigemDisplay("ConsultaMarca"), int32_t{0}, [&] {
        // The lookup is kept between showings, so its outputs are cleared
        // each time: a showing left without a row answers 0.
        auto& tela = ui::DefaultInstance<consulta_marca>();
        tela.lngCodigoSelecionado = 0;
        tela.strDescricaoSelecionada.clear();
        tela.lngStatusInativo = 0;
        tela.Show(ui::Modality::Modal);
        return tela.lngCodigoSelecionado;
    });
}

void cDisplayCadastros::CadastroLacre(uint8_t bytModal) {
    ProtegeChamada(OrigemDisplay("CadastroLacre"), [&] {
        // Opens the seal lookup, the same screen PesquisaLacrePelaOS uses, but without its search
        // flag or employee. Only the value 1 makes it modal; with any other value the call returns
        // while the window is still open.
        ui::New<consulta_lacre>()->Show(bytModal == 1 ? ui::Modality::Modal : ui::Modality::Modeless);
    });
}

void cDisplayCadastros::cadastroConfiguracaoBalanca() {
    ProtegeChamada(OrigemDisplay("cadastroConfiguracaoBalanca"),
                   [&] { ui::New<frm_cadastro_configuracao_balanca>()->Show(ui::Modality::Modal); });
}

void cDisplayCadastros::cadastroConfiguracaoDocumentoFiscal() {
    ProtegeChamada(OrigemDisplay("cadastroConfiguracaoDocumentoFiscal"),
                   [&] { ui::New<frm_cadastro_configuracao_docfiscal>()->Show(ui::Modality::Modal); });
}

void cDisplayCadastros::cadastroMarca() {
    ProtegeChamada(OrigemDisplay("cadastroMarca"), [&] { ui::New<frm_cadastro_marca>()->Show(ui::Modality::Modal); });
}

// Modeless: shown again, the open screen comes forward as it is.
void cDisplayCadastros::CadastroFaixaPeriodoInadimplencia() {
    ProtegeChamada(OrigemDisplay("CadastroFaixaPeriodoInadimplencia"),
                   [&] { ui::DefaultInstance<cadastro_faixaPeriodoInadimplencia>().Show(ui::Modality::Modeless); });
}

void cDisplayCadastros::cadastroCNAE() {
    ProtegeChamada(OrigemDisplay("cadastroCNAE"), [&] { ui::New<frm_cadastro_cnae>()->Show(ui::Modality::Modal); });
}

// Modeless: shown again, the open screen comes forward as it is.
void cDisplayCadastros::cadastroEmpresa() {
    ProtegeChamada(OrigemDisplay("cadastroEmpresa"),
                   [&] { ui::DefaultInstance<cadastro_empresa>().Show(ui::Modality::Modeless); });
}

// Modeless: shown again, the open screen comes forward as it is.
void cDisplayCadastros::CadastroCredenciadora() {
    ProtegeChamada(OrigemDisplay("CadastroCredenciadora"),
                   [&] { ui::DefaultInstance<frm_cadastro_credenciadora>().Show(ui::Modality::Modeless); });
}

void cDisplayCadastros::CadastroFormaFaturamento() {
    ProtegeChamada(OrigemDisplay("CadastroFormaFaturamento"),
                   [&] { ui::New<cadastro_faturamento>()->Show(ui::Modality::Modal); });
}

void cDisplayCadastros::CadastroNCM() {
    ProtegeChamada(OrigemDisplay("CadastroNCM"), [&] { ui::New<cadastro_ncm>()->Show(ui::Modality::Modal); });
}

void cDisplayCadastros::CadastroTipoServico() {
    ProtegeChamada(OrigemDisplay("CadastroTipoServico"),
                   [&] { ui::New<cadastro_tipo_servico>()->Show(ui::Modality::Modal); });
}

// Modeless; always true, whatever the screen does.
bool cDisplayCadastros::InativacaoProdutos() {
    ProtegeChamada(OrigemDisplay("InativacaoProdutos"),
                   [&] { ui::DefaultInstance<frm_cadastro_inativo>().Show(ui::Modality::Modeless); });
    return true;
}

// Modeless: shown again, the open screen comes forward as it is.
void cDisplayCadastros::CadastroEnderecoEstoque() {
    ProtegeChamada(OrigemDisplay("CadastroEnderecoEstoque"),
                   [&] { ui::DefaultInstance<cadastro_endereco_estoque>().Show(ui::Modality::Modeless); });
}

// Modeless: shown again, the open screen comes forward as it is.
void cDisplayCadastros::CadastroPais() {
    ProtegeChamada(OrigemDisplay("CadastroPais"),
                   [&] { ui::DefaultInstance<cadastro_pais>().Show(ui::Modality::Modeless); });
}

// Always false: the opener reads the saved person (or the one it handed in,
// when the screen was left) back from its argument.
bool cDisplayCadastros::CadastroRapidoPessoa(std::shared_ptr<cDPPessoa>& DPPessoa) {
    ProtegeChamada(OrigemDisplay("CadastroRapidoPessoa"), [&] {
        auto tela = ui::New<frm_cadastro_rapido_pessoa>();
        // The screen may save into another object than the one it was given, so the pointer is
        // read back after the showing. If an error is raised before that, the caller's pointer is
        // unchanged.
        tela->DPPessoa = DPPessoa;
        tela->Show(ui::Modality::Modal);
        DPPessoa = tela->DPPessoa;
    });
    return false;
}

// Modeless: shown again, the open screen comes forward as it is.
void cDisplayCadastros::CadastroBemImobilizado() {
    ProtegeChamada(OrigemDisplay("CadastroBemImobilizado"),
                   [&] { ui::DefaultInstance<frm_cadastro_bem_imobilizado>().Show(ui::Modality::Modeless); });
}

// The type last saved on the screen, an empty one (key 0) when none was.
// Modal, always for a new group.
void cDisplayCadastros::CadastroGrupoProduto() {
    ProtegeChamada(OrigemDisplay("CadastroGrupoProduto"), [&] {
        auto tela = ui::New<Cadastro_grupo>();
        // The code "0" marks a group not yet registered, and has to be set before Show for the
        // screen to open on a new one.
        tela->strCodigo = "0";
        tela->Show(ui::Modality::Modal);
    });
}

void cDisplayCadastros::CadastroGrupoPersonalizado() {
    ProtegeChamada(OrigemDisplay("CadastroGrupoPersonalizado"),
                   [&] { ui::New<cadastro_grupo_personalizado>()->Show(ui::Modality::Modal); });
}

void cDisplayCadastros::CadastroGrupoPersonalizadoCliente(int32_t& lngIdCliente,
                                                          RefOpcional<bool> bolBloquearMudancaDoCliente) {
    ProtegeChamada(OrigemDisplay("CadastroGrupoPersonalizadoCliente"), [&] {
        auto tela = ui::New<grupo_personalizado_cliente>();
        // Both values only go in and are copied before the showing; nothing is written back, so
        // the caller's client code is the same afterwards.
        tela->lngIdCliente = lngIdCliente;
        tela->bolBloquearMudancaDoCliente = *bolBloquearMudancaDoCliente;
        tela->Show(ui::Modality::Modal);
    });
}

std::shared_ptr<cDPTipoGrupoPersonalizado> cDisplayCadastros::CadastroTipoGrupoPersonalizado() {
    return ProtegeChamada(OrigemDisplay("CadastroTipoGrupoPersonalizado"), std::shared_ptr<cDPTipoGrupoPersonalizado>(),
                          [&] {
                              auto tela = ui::New<cadastro_grupo_personalizado_tipo>();
                              tela->Show(ui::Modality::Modal);
                              // A screen left without saving gives an empty object, never null.
                              // Null is the default of ProtegeChamada and therefore means that an
                              // error was reported, so a caller should still test the pointer
                              // before reading it.
                              return tela->DPTipoGP ? tela->DPTipoGP : std::make_shared<cDPTipoGrupoPersonalizado>();
                          });
}

// Always true, whatever the screen does; the client's code is 32-bit.
bool cDisplayCadastros::cadastroLicencaProdutoPF(int32_t& intCodigo, std::string& strLicenca,
                                                 std::string& strRazaoSocial) {
    ProtegeChamada(OrigemDisplay("cadastroLicencaProdutoPF"), [&] {
        auto tela = ui::New<cadastro_cliente_licenca_pf_produtos>();
        tela->bolOpcao = false;
        // Fills the licence object the screen already owns instead of giving it a new one. The
        // three arguments are references but are only read here: what the user changes on the
        // screen does not come back through them.
        tela->DPLicencaProdutoPF->DPCliente()->Codigo = intCodigo;
        tela->DPLicencaProdutoPF->Licenca = strLicenca;
        tela->DPLicencaProdutoPF->DPCliente()->DPPessoa()->RazaoSocial = strRazaoSocial;
        tela->Show(ui::Modality::Modal);
    });
    return true;
}

// The function last saved on the screen, an empty one (key 0) when none was.
std::shared_ptr<cDPComissaoFuncaoParticipante> cDisplayCadastros::CadastroComissaoFuncaoParticipantes() {
    return ProtegeChamada(OrigemDisplay("CadastroComissaoFuncaoParticipantes"),
                          std::shared_ptr<cDPComissaoFuncaoParticipante>(), [&] {
                              auto tela = ui::New<cadastro_comissao_funcao_participante>();
                              tela->Show(ui::Modality::Modal);
                              // The screen's own object is handed out and stays valid through the
                              // shared pointer after the window is gone. Null comes back only as
                              // the default for an error, or if the screen itself holds none.
                              return tela->DPFuncao;
                          });
}

// The group last shown or saved on the screen, an empty one (key 0) when none was.
std::shared_ptr<cDPComissaoGrupoParticipante> cDisplayCadastros::CadastroComissaoGrupoParticipante() {
    return ProtegeChamada(OrigemDisplay("CadastroComissaoGrupoParticipante"), std::shared_ptr<cDPComissaoGrupoParticipante>(),
                          [&] {
                              auto tela = ui::New<cadastro_comissao_grupo_participante>();
                              tela->Show(ui::Modality::Modal);
                              return tela->DPGrupoParticipante;
                          });
}

void cDisplayCadastros::CadastroComissaoDefinicao(int32_t& lngIdComissaoDiferenciada,
                                                  rt::Currency& curPercentualComissaoGeral) {
    ProtegeChamada(OrigemDisplay("CadastroComissaoDefinicao"), [&] {
        auto tela = ui::New<cadastro_comissao_definicao>();
        // The rule's id and the general percentage are starting values for the screen. Neither is
        // read back after the modal showing, so the caller keeps the numbers it passed.
        tela->lngIdComissaoDiferenciada = lngIdComissaoDiferenciada;
        tela->curPercComissaoGeral = curPercentualComissaoGeral;
        tela->Show(ui::Modality::Modal);
    });
}

// Modeless: shown again, the open screen comes forward as it is.
void cDisplayCadastros::CadastroLayoutImportacaoRastreabilidade() {
    ProtegeChamada(OrigemDisplay("CadastroLayoutImportacaoRastreabilidade"), [&] {
        ui::DefaultInstance<cadastro_layout_importacao_rastreabilidade>().Show(ui::Modality::Modeless);
    });
}

// Modeless; always true, whatever the screen does.
bool cDisplayCadastros::ParametrosSistema() {
    ProtegeChamada(OrigemDisplay("ParametrosSistema"),
                   [&] { ui::DefaultInstance<frm_parametros1>().Show(ui::Modality::Modeless); });
    return true;
}

// Modal: a fresh screen every time, let go when it closes.
void cDisplayCadastros::CadastroDescontoProgressivoValor() {
    ProtegeChamada(OrigemDisplay("CadastroDescontoProgressivoValor"),
                   [&] { ui::New<cadastro_desconto_progressivo_valor>()->Show(ui::Modality::Modal); });
}

void cDisplayCadastros::ConsultaDescontoProgressivoProduto() {
    // Shows the kept instance modeless, so the call returns at once and a second call brings up
    // the same window rather than another one beside it.
    ProtegeChamada(OrigemDisplay("ConsultaDescontoProgressivoProduto"),
                   [&] { ui::DefaultInstance<consulta_desconto_progressivo_produto>().Show(ui::Modality::Modeless); });
}

// The service order's number is not used: the employee's seals are offered.
bool cDisplayCadastros::PesquisaLacrePelaOS(std::shared_ptr<dtoLacre>& Lacre, int32_t lngCodigoFuncionario,
                                            int32_t) {
    return ProtegeChamada(OrigemDisplay("PesquisaLacrePelaOS"), false, [&] {
        // Made before the screen receives it, so that caller and screen hold the same object. The
        // pointer is not read back after the showing: the seal comes back as changes inside that
        // object.
        if (!Lacre) Lacre = std::make_shared<dtoLacre>();
        auto tela = ui::New<consulta_lacre>();
        tela->dtoLacre = Lacre;
        tela->bolPesquisaPelaOS = true;
        tela->lngCodigoFuncionario = lngCodigoFuncionario;
        tela->Show(ui::Modality::Modal);
        // True says that the search ran without an error, not that a seal was chosen; the caller
        // has to look into Lacre for that.
        return true;
    });
}

void cDisplayCadastros::FechaTelas() {
    // The name is the one forms give as the second argument of their base constructor, as the
    // password dialog does. A form built under another name would not be matched by it.
    ProtegeChamada(OrigemDisplay("FechaTelas"), [&] { ui::CloseForms("Fenrow"); });
}

bool cDisplayCadastros::chamaTelaCadastroFornecedorPeloXMLEntrada(bool& bolCadastroPeloXml,
                                                                  std::shared_ptr<cDPfornecedor>& DPFornecedor) {
    return ProtegeChamada(OrigemDisplay("chamaTelaCadastroFornecedorPeloXMLEntrada"), false, [&] {
        // The same kept instance that CadastroFornecedor shows modeless, here prepared with its
        // flag and supplier and shown modal. Both have to be set before Show, which returns only
        // when the screen closes. The true that follows means no error was raised, not that a
        // supplier was saved.
        auto& tela = ui::DefaultInstance<cadastro_fornecedor>();
        tela.bolCadastroPeloXMLEntrada = bolCadastroPeloXml;
        tela.DPFornecedor = DPFornecedor;
        tela.Show(ui::Modality::Modal);
        return true;
    });
}

bool cDisplayCadastros::CadastroFornecedor() {
    return ProtegeChamada(OrigemDisplay("CadastroFornecedor"), false, [&] {
        // Returns as soon as the window is up, so true says that it was shown and nothing about
        // what the user does in it; false comes only from an error.
        ui::DefaultInstance<cadastro_fornecedor>().Show(ui::Modality::Modeless);
        return true;
    });
}

// Answers with the supplier's code as text and puts the supplier itself into the caller's pointer.
// resultado lives outside the protected call, so a code already decided is returned even if the
// fetch after it raises an error; the Consulta members built on Membro would answer false there.
std::string cDisplayCadastros::ConsultaFornecedor(RefOpcional<std::shared_ptr<cDPfornecedor>> DPFornecedor) {
    std::string resultado;
    ProtegeChamada(OrigemDisplay("ConsultaFornecedor"), [&] {
        auto& fornecedor = DPFornecedor();
        // Shared by both paths. A supplier that is not found leaves the caller's pointer as it was
        // and gives no message, unlike TrocaPeloCodigo.
        auto busca = [&](const std::string& codigo) {
            auto mapa = cCrdCadastros().CrieMapPessoa();
            auto pedido = PedidoPorCodigo(codigo);
            if (mapa && mapa->ObtemDadosFornecedor(pedido))
                if (auto achado = Armazenado<cDPfornecedor>(pedido, codigo)) fornecedor = achado;
        };
        // A known code needs no screen: 57 answers "57" and only the object is fetched. The answer
        // is fixed before the fetch, so it repeats the code asked for and does not confirm that
        // the supplier was loaded.
        if (fornecedor && fornecedor->Codigo > 0) {
            resultado = std::to_string(fornecedor->Codigo);
            busca(resultado);
            return;
        }
        // The lookup is kept between showings, so its outputs are cleared
        // each time: a showing left without a pick hands back nothing.
        auto& tela = ui::DefaultInstance<consulta_fornecedor>();
        tela.strCodigoFornecedor.clear();
        tela.Show(ui::Modality::Modal);
        resultado = tela.strCodigoFornecedor;
        // The picked code arrives as text, so it is tested for empty, numeric and above zero
        // before a fetch. The fetch uses the trimmed text because that text is also the key in the
        // mapper's collection, while the caller receives the code just as the lookup gave it.
        if (!resultado.empty() && rt::IsNumeric(rt::Variant(resultado)) && rt::CDbl(rt::Variant(resultado)) > 0)
            busca(rt::Trim(resultado));
    });
    return resultado;
}

std::shared_ptr<cDPRetornoConsulta> cDisplayCadastros::ConsultasCadastros(eConsultaCadastro& eConsulta,
                                                                          RefOpcional<bool> bolMostrarInativo) {
    return ProtegeChamada(OrigemDisplay("ConsultasCadastros"), std::shared_ptr<cDPRetornoConsulta>(), [&] {
        auto tela = ui::New<frm_consulta_cadastros>();
        // One screen serves all these lookups, and eConsulta tells it which one to be, so it must
        // be set before Show. The result is read from the closed screen while the local handle
        // still holds it; an error gives null.
        tela->eConsulta = eConsulta;
        tela->bolMostrarInativos = bolMostrarInativo();
        tela->Show(ui::Modality::Modal);
        return tela->DPRetorno();
    });
}

void cDisplayCadastros::CadastroPOS() {
    // A fresh lookup at each call: being modeless and not the kept instance, a second call opens a
    // second window.
    ProtegeChamada(OrigemDisplay("CadastroPOS"),
                   [&] { ui::New<consulta_cadastropos>()->Show(ui::Modality::Modeless); });
}

// Modeless: shown again, the open screen comes forward as it is.
void cDisplayCadastros::CadastroGrupoApresentacao() {
    ProtegeChamada(OrigemDisplay("CadastroGrupoApresentacao"), [&] {
        ui::DefaultInstance<cadastro_grupo_apresentacao_produto>().Show(ui::Modality::Modeless);
    });
}

// Modeless: shown again, the open screen comes forward as it is.
void cDisplayCadastros::CadastroMetaVendasVinculoProduto() {
    ProtegeChamada(OrigemDisplay("CadastroMetaVendasVinculoProduto"), [&] {
        ui::DefaultInstance<mov_meta_vendas_vinculo_produto>().Show(ui::Modality::Modeless);
    });
}

std::shared_ptr<cDPListaPrecoCliente> cDisplayCadastros::ConsultaListaPrecoCliente() {
    return ProtegeChamada(OrigemDisplay("ConsultaListaPrecoCliente"), std::shared_ptr<cDPListaPrecoCliente>(), [&] {
        // The lookup hides itself when left: its choice is read, then it is closed.
        auto tela = ui::New<consulta_ListaPreco>();
        tela->Show(ui::Modality::Modal);
        // Copied out before Unload, and the shared pointer keeps the price list alive after the
        // screen is gone. It is null when an error was reported, or when the lookup was left
        // without a choice and its property was never set.
        auto escolhida = tela->listaPrecoClienteSelecionada;
        tela->Unload();
        return escolhida;
    });
}

// The fuller version of ObtemDadosPorDefinicaoPessoa, for clients and suppliers only: a person of
// any other role is left untouched. It also answers false on every path, so the caller reads the
// person object, where an unchanged Codigo and name may mean that nothing was found.
bool cDisplayCadastros::ObtemDadosCompletoPorDefinicaoPessoa(bool bolApenasCRUD,
                                                             RefOpcional<std::shared_ptr<cDPPessoa>> DPPessoa,
                                                             bool bolBuscaInativo) {
    ProtegeChamada(OrigemDisplay("ObtemDadosCompletoPorDefinicaoPessoa"), [&] {
        auto& pessoa = DPPessoa();
        if (!pessoa) return;
        int32_t codigo = 0;
        // Declared outside the branches because the client or supplier object ends with its own
        // block; the shared pointer keeps the person's data alive for the copying below.
        std::shared_ptr<cDPPessoa> dados;
        if (pessoa->TipoDefPessoa == eTipoDefinicaoPessoa::Cliente) {
            auto cliente = std::make_shared<cDPCliente>();
            cliente->Codigo = pessoa->Codigo;
            // Each failed lookup leaves here, before the first assignment, so the person is never
            // left with a new code beside old data.
            if (!ConsultaCliente(bolApenasCRUD, cliente, bolBuscaInativo) || !cliente) return;
            codigo = cliente->Codigo;
            dados = cliente->DPPessoa();
        } else if (pessoa->TipoDefPessoa == eTipoDefinicaoPessoa::Fornecedor) {
            auto f = FornecedorDaPessoa(*this, *pessoa);
            if (!f) return;
            codigo = f->Codigo;
            dados = f->DPPessoa();
        } else {
            return;
        }
        cUtlGeral utl;
        pessoa->Codigo = codigo;
        pessoa->RazaoSocial = dados->RazaoSocial;
        // Tax number and postal code pass through RetiraCaracter on their way, so the caller's
        // object may hold them written differently from the record they came from; the address and
        // the names are copied as they stand.
        pessoa->CNPJ(rt::CStr(utl.RetiraCaracter(rt::Variant(dados->CNPJ()))));
        pessoa->Endereco = dados->Endereco;
        pessoa->CepCobranca = rt::CStr(utl.RetiraCaracter(rt::Variant(dados->CepCobranca)));
        // Written into the city object the person already has, field by field. The pointer itself
        // is not taken over, so the person and the fetched record do not end up sharing one city;
        // only description and state change, and the city's own code stays as it was.
        pessoa->DPCidade()->Descricao = dados->DPCidade()->Descricao;
        pessoa->DPCidade()->Estado = dados->DPCidade()->Estado;
    });
    return false;
}
