/*
 * Answers searches over some forty registration tables from one static table that says, for each
 * kind, where to select, which labels may be searched and how a row becomes a data object. A
 * lookup finds the kind's entry, turns the request's label, criterion and value into a condition,
 * adds the inactive, store or company rules, runs the SELECT and builds a Collection from the
 * rows. The registration lookup hides inactive rows and orders by the searched column, while the
 * financial one does neither and also serves the user searches of the first. A null result means
 * an unanswered kind, a refusal or a failure; a search that finds no rows gives an empty
 * Collection.
 */
#include <mappers/consultas/cMapConsultasCadastros.h>

#include <mappers/configuracao/cMapPlanoConta.h>

#include <core/cColecaoMetaDados.h>

#include <domain/cadastros/cDPBemImobilizado.h>
#include <domain/comissao/cDPComissaoDefinicao.h>
#include <domain/comissao/cDPComissaoFuncaoParticipante.h>
#include <domain/comissao/cDPComissaoGrupoParticipante.h>
#include <domain/comissao/cDPComissaoParticipante.h>
#include <domain/financeiro/cDPCondicaoPagamento.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/cadastros/cDPPais.h>
#include <domain/contabil/cDPPlanoConta.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/faturamento/cDPCadastroTributacao.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/pessoas/cDPCadastroRegiao.h>
#include <domain/pessoas/cDPCadastroRotas.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPConveniado.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPGrupoPersonalizado.h>
#include <domain/pessoas/cDPGrupoPessoa.h>
#include <domain/pessoas/cDPTipoGrupoPersonalizado.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPGrupoApresentacao.h>
#include <domain/produtos/cDPLayoutImportacaoRast.h>
#include <domain/produtos/cDPMarca.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/resultados/cDPDescricao.h>
#include <domain/resultados/cDPObjetoGenerico.h>

#include <mappers/frame/Campos.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>

#include <algorithm>
#include <com/Registry.h>
#include <vector>

COM_REGISTER_CLASS(cMapConsultasCadastros, "Jarnel.cMapConsultasCadastros");

namespace {

using K = eConsultaCadastro;

using Preenche = rt::ObjectPtr (*)(ado::Recordset&);

// Pairs a label the caller may search by with its SQL column. The column may carry a table alias,
// as "Id Grupo" does with ccd.fk_grupo_participante, because it is written into the condition as
// it stands.
struct Rotulo {
    // Matched exactly against the request, accents and case included: "Código" is found, "codigo"
    // is not.
    const char* rotulo;
    // Used in the condition and, by ObterCadastros, in the ORDER BY too, so it must be a name that
    // both clauses accept.
    const char* coluna;
};

// One registration kind: its FROM part, the columns it selects, its labels,
// the inactive column of its active-only rule ("" when it has none) and the
// row builders of the registration and financial lookups (none where that
// lookup does not answer the kind).
struct Tipo {
    // The key TipoDe looks for. The first match wins, so a second entry for the same kind would
    // not be reached.
    K consulta;
    // Pasted after FROM as it stands, so it may be a whole join with aliases; labels and the
    // inactive column then use those aliases.
    const char* de;
    // Read by ObterCadastros alone, since the financial lookup selects * by itself. It has to
    // bring the columns that the cadastro builder reads.
    const char* colunas;
    std::vector<Rotulo> rotulos;
    // Must point to a string, never be null: ObterCadastros looks at its first character to learn
    // whether there is a rule.
    const char* inativo;
    // A null builder makes its lookup return null before any SQL is composed; the same holds for
    // financeiro below.
    Preenche cadastro;
    Preenche financeiro;
};

// Creates an empty T, hands it to the lambda by reference to be filled and returns it as the
// common object pointer. Fields the lambda leaves alone keep the defaults of T, which therefore
// needs a default constructor.
template <class T, class F>
rt::ObjectPtr Novo(F&& preenche) {
    auto o = std::make_shared<T>();
    preenche(*o);
    return o;
}

// The name, tax number and address parts live in the client's person object, and the city in an
// object below that, so both are reached through accessors. A Null column such as bairro arrives
// as empty text.
rt::ObjectPtr Cliente(ado::Recordset& rs) {
    return Novo<cDPCliente>([&](cDPCliente& c) {
        c.Codigo = campo::Longo(rs, "codigo");
        auto p = c.DPPessoa();
        p->NomeFantasia = campo::Texto(rs, "nome_fantasia");
        p->RazaoSocial = campo::Texto(rs, "razao_social");
        p->CNPJ(campo::Texto(rs, "cgc"));
        p->Bairro = campo::Texto(rs, "bairro");
        p->Telefone(campo::Texto(rs, "telefone"));
        p->DPCidade()->Descricao = campo::Texto(rs, "cidade");
        p->DPCidade()->Estado = campo::Texto(rs, "uf");
    });
}
// The shorter client of the financial lookup: district, telephone and city keep their defaults, so
// a caller that needs them has to use ObterCadastros.
rt::ObjectPtr ClienteFinanceiro(ado::Recordset& rs) {
    return Novo<cDPCliente>([&](cDPCliente& c) {
        c.Codigo = campo::Longo(rs, "codigo");
        auto p = c.DPPessoa();
        p->NomeFantasia = campo::Texto(rs, "nome_fantasia");
        p->RazaoSocial = campo::Texto(rs, "razao_social");
        p->CNPJ(campo::Texto(rs, "cgc"));
    });
}
// Serves both lookups and the ConsultaFuncionario kind as well. The employee's name goes to
// NomeFantasia and the cpf through the CNPJ setter, so screens read either document from the same
// property; 11122233344 reads back as 111.222.333-44.
rt::ObjectPtr Vendedor(ado::Recordset& rs) {
    return Novo<cDPFuncionario>([&](cDPFuncionario& f) {
        f.Codigo = campo::Longo(rs, "codigo");
        f.DPPessoa()->NomeFantasia = campo::Texto(rs, "nome");
        f.DPPessoa()->CNPJ(campo::Texto(rs, "cpf"));
    });
}
rt::ObjectPtr GrupoCliente(ado::Recordset& rs) {
    return Novo<cDPGrupoPessoa>([&](cDPGrupoPessoa& g) {
        g.Codigo = campo::Longo(rs, "codigo");
        g.Descricao = campo::Texto(rs, "descricao");
    });
}
// The name comes from column cidade but lands in Descricao. The state can be searched by the label
// "UF" and is not carried into the object.
rt::ObjectPtr Cidade(ado::Recordset& rs) {
    return Novo<cDPCidades>([&](cDPCidades& c) {
        c.Codigo = campo::Longo(rs, "codigo");
        c.Descricao = campo::Texto(rs, "cidade");
    });
}
rt::ObjectPtr Regiao(ado::Recordset& rs) {
    return Novo<cDPCadastroRegiao>([&](cDPCadastroRegiao& r) {
        r.Codigo = campo::Longo(rs, "codigo");
        r.Descricao = campo::Texto(rs, "descricao");
    });
}
rt::ObjectPtr Rota(ado::Recordset& rs) {
    return Novo<cDPCadastroRotas>([&](cDPCadastroRotas& r) {
        r.Codigo = campo::Longo(rs, "codigo");
        r.Descricao = campo::Texto(rs, "descricao");
    });
}
rt::ObjectPtr CondicaoPagamento(ado::Recordset& rs) {
    return Novo<cDPCondicaoPagamento>([&](cDPCondicaoPagamento& c) {
        c.Identificador = campo::Longo(rs, "codigo");
        c.Descricao = campo::Texto(rs, "descricao");
    });
}
// Descricao is a setter call on this type, not a plain field as on most of its neighbours.
rt::ObjectPtr Documento(ado::Recordset& rs) {
    return Novo<cDPTipoDocumento>([&](cDPTipoDocumento& d) {
        d.Codigo = campo::Longo(rs, "codigo");
        d.Descricao(campo::Texto(rs, "descricao"));
    });
}
rt::ObjectPtr Portador(ado::Recordset& rs) {
    return Novo<cDPPortador>([&](cDPPortador& p) {
        p.Codigo = campo::Longo(rs, "codigo");
        p.NomeBanco = campo::Texto(rs, "nome");
    });
}
rt::ObjectPtr FuncaoComissao(ado::Recordset& rs) {
    return Novo<cDPComissaoFuncaoParticipante>([&](cDPComissaoFuncaoParticipante& f) {
        f.Identificador = campo::Longo(rs, "pk_funcao_participante");
        f.NomeFuncao = campo::Texto(rs, "nome_funcao_participante");
    });
}
rt::ObjectPtr ParticipanteComissao(ado::Recordset& rs) {
    return Novo<cDPComissaoParticipante>([&](cDPComissaoParticipante& p) {
        p.Identificador = campo::Longo(rs, "pk_participante");
        p.NomeParticipante = campo::Texto(rs, "nome_participante");
    });
}
rt::ObjectPtr GrupoParticipanteComissao(ado::Recordset& rs) {
    return Novo<cDPComissaoGrupoParticipante>([&](cDPComissaoGrupoParticipante& g) {
        g.Identificador = campo::Longo(rs, "pk_grupo_participante");
        g.NomeGrupoParticipante = campo::Texto(rs, "nome_grupo_participantes");
    });
}
// Fills two nested objects from the joined row: the ids come from the definition's foreign keys
// and the names from the group and participant tables. Columns are read here by bare name,
// although the labels search them with the aliases ccd, ccg and ccp. The percentage is read as
// currency, so 39.5 stays exact.
rt::ObjectPtr DefinicaoComissao(ado::Recordset& rs) {
    return Novo<cDPComissaoDefinicao>([&](cDPComissaoDefinicao& d) {
        d.DPGrupoParticipante()->Identificador = campo::Longo(rs, "fk_grupo_participante");
        d.DPGrupoParticipante()->NomeGrupoParticipante = campo::Texto(rs, "nome_grupo_participantes");
        d.DPParticipante()->Identificador = campo::Longo(rs, "fk_participante");
        d.DPParticipante()->NomeParticipante = campo::Texto(rs, "nome_participante");
        d.PercentualParticipacao = campo::Moeda(rs, "percentual_participacao");
    });
}
rt::ObjectPtr Conveniado(ado::Recordset& rs) {
    return Novo<cDPConveniado>([&](cDPConveniado& c) {
        c.IDEmpConveniada = campo::Longo(rs, "codigo");
        c.NomeEmpConveniada = campo::Texto(rs, "nome_convenio");
    });
}
// Carries the text only, so Codigo keeps its default of 0.
rt::ObjectPtr Observacao(ado::Recordset& rs) {
    return Novo<cDPDescricao>([&](cDPDescricao& d) { d.Descricao = campo::Texto(rs, "observacoes"); });
}
rt::ObjectPtr Usuario(ado::Recordset& rs) {
    return Novo<cDPUsuario>([&](cDPUsuario& u) {
        u.Codigo = campo::Longo(rs, "codigo");
        u.Nome = campo::Texto(rs, "nome");
    });
}
// The invoice number goes to Codigo and the client's name to Descricao, although the label
// "Descrição" of this kind searches numero_da_nf. Two titles with the same invoice give two
// objects.
rt::ObjectPtr Nota(ado::Recordset& rs) {
    return Novo<cDPDescricao>([&](cDPDescricao& d) {
        d.Codigo = campo::Longo(rs, "numero_da_nf");
        d.Descricao = campo::Texto(rs, "nome_do_cliente");
    });
}
// The amount is delivered as text, with the decimal separator of the conversion: 150.25 shows as
// "150,25".
rt::ObjectPtr Valor(ado::Recordset& rs) {
    return Novo<cDPDescricao>([&](cDPDescricao& d) { d.Descricao = campo::Texto(rs, "valor_do_vencimento"); });
}
rt::ObjectPtr Fornecedor(ado::Recordset& rs) {
    return Novo<cDPfornecedor>([&](cDPfornecedor& f) {
        f.Codigo = campo::Longo(rs, "codigo");
        f.DPPessoa()->RazaoSocial = campo::Texto(rs, "razao_social");
        f.DPPessoa()->NomeFantasia = campo::Texto(rs, "nome_fantasia");
        f.DPPessoa()->CNPJ(campo::Texto(rs, "cgc"));
    });
}
rt::ObjectPtr CentroCusto(ado::Recordset& rs) {
    return Novo<cDPObjetoGenerico>([&](cDPObjetoGenerico& o) {
        o.Codigo = campo::Texto(rs, "codigo");
        o.Descricao = campo::Texto(rs, "descricao");
    });
}
// Identifies the account by its reduced code, whereas ContaContabilFinanceiro below gives the full
// account as text. For a row with conta 11103 and conta_reduzida 7, this one yields 7 and the
// other "11103".
rt::ObjectPtr ContaContabil(ado::Recordset& rs) {
    return Novo<cDPPlanoConta>([&](cDPPlanoConta& p) {
        p.ContaReduzida = campo::Longo(rs, "conta_reduzida");
        p.Descricao = campo::Texto(rs, "nome");
    });
}
rt::ObjectPtr ContaContabilFinanceiro(ado::Recordset& rs) {
    return Novo<cDPObjetoGenerico>([&](cDPObjetoGenerico& o) {
        o.Codigo = campo::Texto(rs, "conta");
        o.Descricao = campo::Texto(rs, "nome");
    });
}
rt::ObjectPtr Marca(ado::Recordset& rs) {
    return Novo<cDPMarca>([&](cDPMarca& m) {
        m.Codigo = campo::Longo(rs, "pk_marca");
        m.Descricao = campo::Texto(rs, "descricao");
    });
}
rt::ObjectPtr GrupoTributacao(ado::Recordset& rs) {
    return Novo<cDPCadastroTributacao>([&](cDPCadastroTributacao& t) {
        t.Codigo = rt::CInt(rt::Variant(campo::Longo(rs, "pk_codigo")));
        t.Nome = campo::Texto(rs, "descricao");
    });
}
// Product codes are text, so '0001' keeps its leading zeros; reading it as a number would turn it
// into another code.
rt::ObjectPtr Produto(ado::Recordset& rs) {
    auto p = std::make_shared<cDPProduto>();
    p->Codigo = campo::Texto(rs, "codigo");
    p->Descricao = campo::Texto(rs, "descricao");
    return p;
}
// The group code is text too, and one builder serves both lookups.
rt::ObjectPtr GrupoProduto(ado::Recordset& rs) {
    return Novo<cDPGrupo>([&](cDPGrupo& g) {
        g.Codigo = campo::Texto(rs, "codigo");
        g.Nome = campo::Texto(rs, "nome");
    });
}
rt::ObjectPtr BemImobilizado(ado::Recordset& rs) {
    return Novo<cDPBemImobilizado>([&](cDPBemImobilizado& b) {
        b.Codigo = campo::Longo(rs, "pk_bem_imobilizado");
        b.Descricao = campo::Texto(rs, "descricao_bem");
    });
}
rt::ObjectPtr EnderecoEstoque(ado::Recordset& rs) {
    return Novo<cDPEnderecoEstoque>([&](cDPEnderecoEstoque& e) {
        e.Codigo = campo::Longo(rs, "pk_endereco_estoque");
        e.Descricao = campo::Texto(rs, "descricao");
    });
}
// Fills the legal name only. A search by "Nome Fantasia" works on the column, yet the object
// returned has that name empty; the financial builder below adds it together with the tax number.
rt::ObjectPtr Transportadora(ado::Recordset& rs) {
    return Novo<cDPfornecedor>([&](cDPfornecedor& f) {
        f.Codigo = campo::Longo(rs, "codigo");
        f.DPPessoa()->RazaoSocial = campo::Texto(rs, "nome");
    });
}
rt::ObjectPtr TransportadoraFinanceiro(ado::Recordset& rs) {
    return Novo<cDPfornecedor>([&](cDPfornecedor& f) {
        f.Codigo = campo::Longo(rs, "codigo");
        f.DPPessoa()->RazaoSocial = campo::Texto(rs, "nome");
        f.DPPessoa()->NomeFantasia = campo::Texto(rs, "fantasia");
        f.DPPessoa()->CNPJ(campo::Texto(rs, "cgc"));
    });
}
rt::ObjectPtr Unidade(ado::Recordset& rs) {
    return Novo<cDPUnidadeMedida>([&](cDPUnidadeMedida& u) {
        u.Codigo = campo::Longo(rs, "codigo");
        u.Descricao = campo::Texto(rs, "descricao");
        u.Unidade = campo::Texto(rs, "unidade");
    });
}
// Null columns are accepted: the dates stay at the empty date and the goal reads 0.
rt::ObjectPtr MetaVendas(ado::Recordset& rs) {
    return Novo<cDPMetaVendas>([&](cDPMetaVendas& m) {
        m.IdentificadorMeta = campo::Longo(rs, "pk_movimento_meta_vendas");
        m.Nome = campo::Texto(rs, "nome_meta");
        m.DataInicio = campo::Data(rs, "data_inicio");
        m.DataEncerramento = campo::Data(rs, "data_encerramento");
        m.Meta = campo::Duplo(rs, "valor_meta");
    });
}
rt::ObjectPtr Pais(ado::Recordset& rs) {
    return Novo<cDPPais>([&](cDPPais& p) {
        p.Identificador = campo::Longo(rs, "pk_pais");
        p.NomePais = campo::Texto(rs, "nome_pais");
        p.CodigoBacen = campo::Longo(rs, "codigo_bacen");
    });
}
rt::ObjectPtr GrupoPersonalizado(ado::Recordset& rs) {
    return Novo<cDPGrupoPersonalizado>([&](cDPGrupoPersonalizado& g) {
        g.Identificador = campo::Longo(rs, "pk_grupo_personalizado");
        g.NomeGrupoPersonalizado = campo::Texto(rs, "nome_grupo_personalizado");
    });
}
rt::ObjectPtr TipoGrupoPersonalizado(ado::Recordset& rs) {
    return Novo<cDPTipoGrupoPersonalizado>([&](cDPTipoGrupoPersonalizado& t) {
        t.IdTipoGrupoPersonalizado = campo::Longo(rs, "pk_grupo_personalizado_tipo");
        t.NomeTipoGrupoPersonalizado = campo::Texto(rs, "nome_tipo_grupo_personalizado");
    });
}
rt::ObjectPtr GrupoApresentacao(ado::Recordset& rs) {
    return Novo<cDPGrupoApresentacao>([&](cDPGrupoApresentacao& g) {
        g.Identificador = campo::Longo(rs, "pk_grupo_apresentacao");
        g.Nome = campo::Texto(rs, "nome_grupo_apresentacao");
    });
}
// The supplier's code comes from the layout's own foreign key and the name from the joined
// supplier. The entry selects just these three columns, so reading another one here means adding
// it to colunas first.
rt::ObjectPtr LayoutRastreabilidade(ado::Recordset& rs) {
    return Novo<cDPLayoutImportacaoRast>([&](cDPLayoutImportacaoRast& l) {
        l.Identificador = campo::Longo(rs, "pk_layout_rastreabilidade");
        l.Fornecedor()->Codigo = campo::Longo(rs, "fk_fornecedor");
        l.Fornecedor()->DPPessoa()->RazaoSocial = campo::Texto(rs, "razao_social");
    });
}
rt::ObjectPtr FormaFaturamento(ado::Recordset& rs) {
    return Novo<cDPFormaFaturamento>([&](cDPFormaFaturamento& f) {
        f.Codigo = rt::CInt(rt::Variant(campo::Longo(rs, "codigo")));
        f.Descricao = campo::Texto(rs, "descricao");
    });
}

// Label lists shared by several entries. Tipos copies them when it is first called, so that call
// has to come after this unit's statics have been initialised.
const std::vector<Rotulo> kCodigoDescricao = {{"Código", "codigo"}, {"Descrição", "descricao"}};
const std::vector<Rotulo> kVendedor = {{"Código", "codigo"}, {"Nome", "nome"}};

// Builds the table once, at the first call, and keeps it for the life of the program; that is why
// TipoDe may return bare pointers into it. A new kind needs an entry here and a row builder for
// each lookup that should answer it.
const std::vector<Tipo>& Tipos() {
    // Each entry follows the field order of Tipo, ending with the registration builder and then
    // the financial one. ConsultaPortador has nullptr and Portador, so only the financial lookup
    // answers it; ConsultaMarca is the reverse. Where a join is used, the inactive column carries
    // the alias of the table that owns the rule: a traceability layout is hidden when its supplier
    // is inactive, hence fr.inativo. Three kinds read duplicata_receber and differ in the searched
    // column and the builder.
    static const std::vector<Tipo> tipos = {
        {K::ConsultaCliente, "cliente", "*",
         {{"Código", "codigo"}, {"Razão Social", "razao_social"}, {"Nome Fantasia", "nome_fantasia"},
          {"Código Grupo", "codigo_grupo_cliente"}, {"Nome Grupo", "nome_grupo_cliente"}, {"CNPJ/CPF", "cgc"},
          {"Cidade", "cidade"}, {"Bairro", "bairro"}, {"Cid", "cid"}, {"Telefone", "telefone"}},
         "inativo", Cliente, ClienteFinanceiro},
        {K::ConsultaVendedor, "funcionario", "*", kVendedor, "inativo", Vendedor, Vendedor},
        {K::ConsultaGrupoCliente, "grupo_clientes", "*", kCodigoDescricao, "inativo", GrupoCliente, nullptr},
        {K::ConsultaCidade, "cadastro_cidades", "*", {{"Código", "codigo"}, {"Cidade", "cidade"}, {"UF", "estado"}},
         "inativo", Cidade, Cidade},
        {K::ConsultaFormaPagamento, "condicao_pagamento", "*", kCodigoDescricao, "inativo", CondicaoPagamento,
         nullptr},
        {K::ConsultaRegiao, "cadastro_regioes", "*", kCodigoDescricao, "inativo", Regiao, Regiao},
        {K::ConsultaRota, "cadastro_rotas", "*", kCodigoDescricao, "inativo", Rota, nullptr},
        {K::ConsultaDocumento, "tipo_documento", "*", kCodigoDescricao, "inativo", Documento, Documento},
        {K::ConsultaConveniado, "cadastro_conveniado", "*", {{"Código", "codigo"}, {"nome", "nome_convenio"}}, "",
         nullptr, Conveniado},
        {K::ConsultaPortador, "banco", "*", {{"Código", "codigo"}, {"nome", "nome"}}, "", nullptr, Portador},
        {K::ConsultaObservacao, "duplicata_receber", "*", {{"Descrição", "observacoes"}}, "", nullptr, Observacao},
        {K::ConsultaUsuario, "usuario", "*", {{"Código", "codigo"}, {"nome", "nome"}}, "", nullptr, Usuario},
        {K::ConsultaNota, "duplicata_receber", "*", {{"Descrição", "numero_da_nf"}}, "", nullptr, Nota},
        {K::ConsultaValor, "duplicata_receber", "*", {{"Descrição", "valor_do_vencimento"}}, "", nullptr, Valor},
        {K::ConsultaFornecedor, "fornecedor", "*",
         {{"Código", "codigo"}, {"Razão Social", "razao_social"}, {"Nome Fantasia", "nome_fantasia"}}, "inativo",
         Fornecedor, Fornecedor},
        {K::ConsultaCentroCusto, "cadastro_centro_custo", "*", kCodigoDescricao, "", nullptr, CentroCusto},
        {K::ConsultaContaContabil, "plano_conta", "*", {{"Código", "conta_reduzida"}, {"Descrição", "nome"}},
         "inativo", ContaContabil, ContaContabilFinanceiro},
        {K::ConsultaMarca, "tb_marca", "*", {{"Código", "pk_marca"}, {"Descrição", "descricao"}}, "inativo", Marca,
         nullptr},
        {K::ConsultaGrupoTributacao, "tb_cadastro_tributacao", "*",
         {{"Código", "pk_codigo"}, {"Descrição", "descricao"}}, "inativo", GrupoTributacao, nullptr},
        {K::ConsultaProduto, "produto", "*", kCodigoDescricao, "inativo", Produto, nullptr},
        {K::ConsultaGrupoProduto, "grupo", "*", {{"Código", "codigo"}, {"Nome", "nome"}}, "", GrupoProduto,
         GrupoProduto},
        {K::ConsultaBemImobilizado, "tb_bem_imobilizado", "*",
         {{"Código", "pk_bem_imobilizado"}, {"Descrição", "descricao_bem"}}, "inativo", BemImobilizado, nullptr},
        {K::ConsultaEnderecoEstoque, "tb_endereco_estoque", "*",
         {{"Código", "pk_endereco_estoque"}, {"Descrição", "descricao"}}, "inativo", EnderecoEstoque, nullptr},
        {K::ConsultaTransportadora, "transportadora", "*",
         {{"Código", "codigo"}, {"Razão Social", "nome"}, {"Nome Fantasia", "fantasia"}}, "inativo", Transportadora,
         TransportadoraFinanceiro},
        {K::ConsultaUnidade, "cadastro_unidades", "*",
         {{"Código", "codigo"}, {"Descrição", "descricao"}, {"Unidade", "unidade"}}, "inativo", Unidade, nullptr},
        {K::ConsultaMetaVendas, "tb_movimento_meta_vendas", "*",
         {{"Identificador", "pk_movimento_meta_vendas"}, {"Nome meta", "nome_meta"}}, "", MetaVendas, nullptr},
        {K::ConsultaPais, "tb_pais", "*",
         {{"Identificador", "pk_pais"}, {"Nome país", "nome_pais"}, {"Código Bacen", "codigo_bacen"}}, "", Pais,
         nullptr},
        {K::ConsultaGrupoPersonalizado, "tb_grupo_personalizado", "*",
         {{"Identificador", "pk_grupo_personalizado"}, {"Descrição", "nome_grupo_personalizado"}}, "",
         GrupoPersonalizado, nullptr},
        {K::ConsultaTipoGrupoPersonalizado, "tb_grupo_personalizado_tipo", "*",
         {{"Identificador", "pk_grupo_personalizado_tipo"}, {"Descrição", "nome_tipo_grupo_personalizado"}}, "",
         TipoGrupoPersonalizado, nullptr},
        {K::ConsultaGrupoApresentacao, "tb_grupo_apresentacao", "*",
         {{"Identificador", "pk_grupo_apresentacao"}, {"Descrição", "nome_grupo_apresentacao"}}, "",
         GrupoApresentacao, nullptr},
        {K::ConsultaCadastroComissaoFuncao, "tb_cadastro_comissao_funcao_participante", "*",
         {{"Identificador", "pk_funcao_participante"}, {"Função", "nome_funcao_participante"}}, "inativo",
         FuncaoComissao, nullptr},
        {K::ConsultaCadastroComissaoParticipante, "tb_cadastro_comissao_participante", "*",
         {{"Identificador", "pk_participante"}, {"Participante", "nome_participante"}}, "inativo",
         ParticipanteComissao, nullptr},
        {K::ConsultaCadastroComissaoGrupoParticipante, "tb_cadastro_comissao_grupo_participantes", "*",
         {{"Identificador", "pk_grupo_participante"}, {"Grupo", "nome_grupo_participantes"}}, "",
         GrupoParticipanteComissao, nullptr},
        {K::ConsultaCadastroComissaoDefinicao,
         "tb_cadastro_comissao_definicao ccd INNER JOIN tb_cadastro_comissao_grupo_participantes ccg "
         "ON ccg.pk_grupo_participante = ccd.fk_grupo_participante INNER JOIN tb_cadastro_comissao_participante ccp "
         "ON ccp.pk_participante = ccd.fk_participante",
         "*",
         {{"Id Participante", "ccd.fk_participante"}, {"Id Grupo", "ccd.fk_grupo_participante"},
          {"Nome Participante", "ccp.nome_participante"}, {"Nome Grupo", "ccg.nome_grupo_participantes"}},
         "", DefinicaoComissao, nullptr},
        {K::ConsultaFuncionario, "funcionario", "*", kVendedor, "", nullptr, Vendedor},
        {K::ConsultaLayoutImportacaoRastreabilidade,
         "tb_layout_importacao_rastreabilidade lay INNER JOIN fornecedor fr ON fr.codigo = lay.fk_fornecedor",
         "lay.pk_layout_rastreabilidade, lay.fk_fornecedor, fr.razao_social",
         {{"Identificador", "lay.pk_layout_rastreabilidade"}, {"Código Fornecedor", "lay.fk_fornecedor"},
          {"Descrição", "fr.razao_social"}},
         "fr.inativo", LayoutRastreabilidade, nullptr},
        {K::ConsultaFormaFaturamento, "forma_faturamento", "codigo, descricao", kCodigoDescricao, "inativo",
         FormaFaturamento, nullptr},
    };
    return tipos;
}

// Walks the table in order and returns null for a kind with no entry, such as ConsultaEstado. The
// caller does not own the pointer.
const Tipo* TipoDe(K consulta) {
    const auto& tipos = Tipos();
    const auto t = std::find_if(tipos.begin(), tipos.end(), [&](const Tipo& x) { return x.consulta == consulta; });
    return t == tipos.end() ? nullptr : &*t;
}

// The request as both lookups read it.
struct Pedido {
    // Both lookups fill this struct by position, so the order of its members must stay label,
    // criterion, value, text flag; the first three share a type and a swap would still compile.
    std::string campo;
    std::string criterio;
    // Empty means no condition at all, whatever the label and criterion say.
    std::string filtro;
    // True searches the column as text, false as a number.
    bool tipoString = false;
};

// WHERE (without the word) and ORDER BY of a lookup; refused (raises) for a
// label the kind does not have, nullptr when the builder refused the
// criterion or the value (it has reported).
struct Busca {
    // An empty condition and a null pointer differ: the first selects without a filter, the second
    // means refused and no SQL may be sent.
    std::shared_ptr<cCondicao> condicao;
    std::string coluna;  // the searched column, "" with no filter
};

// Translates a request into a condition on one column. For a client with "Código", "Igual" and
// "15" it finds column codigo, declares it numeric, has the condition built and records codigo as
// the column to order by.
Busca MontaCondicao(const Tipo& tipo, const Pedido& pedido) {
    Busca c;
    c.condicao = std::make_shared<cCondicao>();
    // Returns before the label is looked up, so a request with no value may leave its label and
    // criterion blank or unknown. The empty coluna also leaves the result unordered.
    if (pedido.filtro.empty()) return c;
    const auto rotulo = std::find_if(tipo.rotulos.begin(), tipo.rotulos.end(),
                                     [&](const Rotulo& r) { return pedido.campo == r.rotulo; });
    // The raise leaves this function and is caught by the ProtegeChamada around the caller's query
    // step, which reports it and yields a null recordset.
    if (rotulo == tipo.rotulos.end())
        rt::Raise(rt::errnum::InvalidProcedureCall, "Campo de pesquisa desconhecido: " + pedido.campo);
    // Holds the one field being searched, so the builder can resolve no other name than the label
    // just matched.
    cColecaoMetaDados campos;
    // The type decides how the value is checked and written: "1 OR 1=1" against a numeric field is
    // refused instead of becoming part of the statement.
    campos.Adicione(rotulo->rotulo, rotulo->coluna, tipo.de,
                    pedido.tipoString ? eTipodeDados::Alfanumerico : eTipodeDados::Numerico, 0);
    // The rule follows the same flag as the field type, so greater and less treat the value the
    // same way the field does.
    cColecaoMetaDados::RegrasCriterio regras;
    regras.MaiorMenorComoTexto = pedido.tipoString;
    // Replaces the empty condition and may be null; callers test for that before they use either
    // member.
    c.condicao = campos.CondicaoCriterio(pedido.campo, pedido.criterio, pedido.filtro, regras);
    c.coluna = rotulo->coluna;
    return c;
}

// These kinds list all their rows whatever MostrarInativo says. Their table entries have no
// inactive column either, so giving one of them an active-only rule takes a change in both places.
bool SemFiltroDeAtivos(K consulta) {
    switch (consulta) {
        case K::ConsultaGrupoProduto:
        case K::ConsultaMetaVendas:
        case K::ConsultaPais:
        case K::ConsultaGrupoPersonalizado:
        case K::ConsultaTipoGrupoPersonalizado:
        case K::ConsultaGrupoApresentacao:
        case K::ConsultaCadastroComissaoGrupoParticipante:
        case K::ConsultaCadastroComissaoDefinicao: return true;
        default: return false;
    }
}

// The kinds that search the store's own titles: the other stores of the
// database number theirs alike, and their observations, invoice numbers and
// values are not this store's. The registrations the stores share keep one
// list for all.
bool DaLoja(K consulta) {
    // Asked by the financial lookup alone, as these three kinds have no registration builder.
    return consulta == K::ConsultaObservacao || consulta == K::ConsultaNota || consulta == K::ConsultaValor;
}

// The ledger accounts are the logged company's (and those stored without a
// company): another company's account under the same reduced code is not
// the one its code names here.
// The stock addresses are the store's own: each store keeps its addresses.
std::shared_ptr<cCondicao> DaEmpresa(K consulta, int32_t empresa, std::shared_ptr<cCondicao> condicao) {
    // Joins the store to whatever the search asked. The condition passed in may still be empty:
    // with no filter, the store or inactive test is then all that stands in the WHERE.
    if (consulta == K::ConsultaEnderecoEstoque)
        return cCondicao::E(condicao, cMapeador::Igual("fk_empresa", empresa));
    // The remaining kinds get their condition back untouched, which lets both lookups call this
    // without asking the kind first.
    if (consulta != K::ConsultaContaContabil) return condicao;
    // A reduced code can repeat between companies: a search for 7 must find the logged company's
    // account and not the one company 4 keeps under 7.
    return cCondicao::E(condicao, cMapPlanoConta::ContasDaEmpresa("empresa", empresa));
}

} // namespace

cMapConsultasCadastros::cMapConsultasCadastros() : cMapeador("cMapConsultasCadastros", Nivel::Nenhum) {}

// Chooses the row builder by eConsulta and the table, labels and rules by DPConsulta->Consulta.
// The builder reads columns by name, so the two must name kinds whose rows it can read; callers
// pass the same one in both.
std::shared_ptr<rt::Collection> cMapConsultasCadastros::ObterCadastros(eConsultaCadastro& eConsulta,
                                                                       std::shared_ptr<cDPConsultasCadastros>& DPConsulta) {
    using Resultado = std::shared_ptr<rt::Collection>;
    // The second argument is what the caller receives when the body raises, so a failure comes
    // back as null and not as an exception.
    return ProtegeChamada("cMapConsultaCadastros - ObterCadastros", Resultado(), [&]() -> Resultado {
        if (eConsulta == K::ConsultaUsuario) {
            // Users come through the financial query: inactive ones too.
            auto f = std::make_shared<cDPConsultasFinanceiro>();
            // The two request types are separate classes, so the fields are copied one by one.
            // MostrarInativo has no counterpart to go to, which fits a lookup that shows inactive
            // rows anyway.
            f->Consulta = DPConsulta->Consulta;
            f->Campo = DPConsulta->Campo;
            f->Criterio = DPConsulta->Criterio;
            f->Filtro = DPConsulta->Filtro;
            f->TipoString = DPConsulta->TipoString;
            // The financial lookup takes the kind by non-const reference, so it needs a variable
            // and not the enumerator itself.
            K usuario = K::ConsultaUsuario;
            return ObterCadastrosFinanceiro(usuario, f);
        }
        const Tipo* builder = TipoDe(eConsulta);
        // Covers both a kind with no entry and one answered by the financial lookup only. Neither
        // is reported.
        if (!builder || !builder->cadastro) return nullptr;
        const Tipo* tipo = TipoDe(DPConsulta->Consulta);
        if (!tipo) return nullptr;

        // This inner guard has its own name, so a report points at the query step; the outer one
        // covers building the objects.
        auto rs = ProtegeChamada("cMapConsultaCadastros - ObterRegistros", std::shared_ptr<ado::Recordset>(),
                                 [&]() -> std::shared_ptr<ado::Recordset> {
            auto c = MontaCondicao(*tipo, {DPConsulta->Campo, DPConsulta->Criterio, DPConsulta->Filtro,
                                           DPConsulta->TipoString});
            // The refusal has already been shown to the user, so it just ends the query.
            if (!c.condicao) return nullptr;
            auto condicao = c.condicao;
            // Three things must hold: the entry names an inactive column, the kind is not exempt
            // and the caller did not ask for inactive rows. Client 17, which is inactive, is thus
            // missing from a search for "Código" equal to 17 until MostrarInativo is set.
            if (*tipo->inativo && !SemFiltroDeAtivos(tipo->consulta) && !DPConsulta->MostrarInativo)
                condicao = cCondicao::E(condicao, cColecaoMetaDados::CondicaoFixa(tipo->inativo,
                                                                                  cCondicao::Operador::Igual,
                                                                                  cCondicao::Comparacao::Numero, "0"));
            // Applied even when inactive rows are wanted: the flag widens the list within the
            // company and never beyond it.
            condicao = DaEmpresa(tipo->consulta, EmpresaLogada(), condicao);
            // Orders by the column searched, so brands starting with "t" come as Tigre, Tramontina
            // whatever their codes. With no filter there is no such column and the database's
            // order stands.
            if (!c.coluna.empty()) condicao = cColecaoMetaDados::OrdenadaFixa(condicao, c.coluna);
            std::string sql = std::string("SELECT ") + tipo->colunas + " FROM " + tipo->de;
            // An empty condition has no text to offer, and WHERE with nothing after it would not
            // parse.
            if (!condicao->Vazia()) sql += " WHERE " + condicao->Sql();
            // Has to follow the WHERE part, as SQL fixes that order.
            sql += condicao->OrderBy();
            return Consulta(sql);
        });
        // Null here means refused or failed. A query without matches still has a recordset and
        // goes on to give an empty Collection.
        if (!rs) return nullptr;
        return ColecaoPorPosicao(*rs, builder->cadastro);
    });
}

// Follows the same path as ObterCadastros but answers from the financeiro builders, ignores the
// inactive column and adds no order. The kind is again named twice, for the builder and for the
// table.
std::shared_ptr<rt::Collection> cMapConsultasCadastros::ObterCadastrosFinanceiro(eConsultaCadastro& eConsulta,
                                                                                 std::shared_ptr<cDPConsultasFinanceiro>& DPConsulta) {
    using Resultado = std::shared_ptr<rt::Collection>;
    return ProtegeChamada("cMapConsultasCadastrosFinanceiro - ObterCadastrosFinanceiro", Resultado(), [&]() -> Resultado {
        const Tipo* builder = TipoDe(eConsulta);
        // A kind such as ConsultaGrupoCliente has an entry but no financial builder; it ends here
        // with null, no query and no message.
        if (!builder || !builder->financeiro) return nullptr;
        const Tipo* tipo = TipoDe(DPConsulta->Consulta);
        if (!tipo) return nullptr;
        auto rs = ProtegeChamada("cMapConsultasCadastros - ObterRegistrosFinanceiro", std::shared_ptr<ado::Recordset>(),
                                 [&]() -> std::shared_ptr<ado::Recordset> {
            auto c = MontaCondicao(*tipo, {DPConsulta->Campo, DPConsulta->Criterio, DPConsulta->Filtro,
                                           DPConsulta->TipoString});
            if (!c.condicao) return nullptr;
            auto condicao = c.condicao;
            // The titles' numbers and texts repeat between stores, so without this test an invoice
            // search would also bring the other stores' titles.
            if (DaLoja(tipo->consulta))
                condicao = cCondicao::E(cMapeador::Igual("empresa", EmpresaLogada()), condicao);
            condicao = DaEmpresa(tipo->consulta, EmpresaLogada(), condicao);
            // Takes all columns, as the financial builders may read some that colunas does not
            // name.
            std::string sql = std::string("SELECT * FROM ") + tipo->de;
            if (!condicao->Vazia()) sql += " WHERE " + condicao->Sql();
            // The condition's order is not appended: none was asked of it, and rows come as the
            // database returns them.
            return Consulta(sql);
        });
        if (!rs) return nullptr;
        return ColecaoPorPosicao(*rs, builder->financeiro);
    });
}
