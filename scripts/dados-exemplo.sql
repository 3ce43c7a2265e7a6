-- Sample data of a new store database, loaded once by scripts/run.sh (when
-- the database has no company yet) so that the supplier registration can be
-- used at once: company 1 in the sample city with its parameters (the supplier account group
-- 2101 and the chart mask), the group account with one account under it, a
-- city with its municipality and country codes, the system user 1
-- (password 1234) holding the right to change a supplier's identity, the
-- clerk, user 2 (password 4321), holding none, a
-- person group, a technician holding two seals of a batch of three, and
-- for a purchase item: the decimal places of quantities, values and
-- costs, a product of a taxed group with its stock, and the purchase
-- billing form with its tax rule for suppliers of SP; three grocery products
-- with their stock (one inactive) and progressive-discount tiers by sale
-- total and for the first product; for the financial
-- reports (report centre, "Financeiro"): two clients with open receivables
-- due in January 2027 (one of them with two titles) and a supplier with an
-- open payable, each of a document kind, on the store's bearer; for the
-- purchase-order maintenance ("Movimentos"): two orders of that supplier
-- (one open, one authorized, of different totals and delivery dates), and
-- user 1 holding the rights to authorize, confirm, close and cancel them;
-- for the purchase-order entry: the supplier's lead time, a buyer, a
-- carrier and the calculation switches; for the purchase analysis: the
-- store's suggestion figures of three products; a quote of the first client
-- to print from the main window; a supplier's invoice entry and the first
-- order's terms for the purchase printouts; the administrator holds every
-- right the screens check. Later runs keep whatever the store changed.
INSERT INTO empresas (codigo, nome, fantasia, logradouro, numero, bairro, cod_cidade, estado, cep, cgc, telefone)
VALUES (1, 'LOJA EXEMPLO LTDA', 'LOJA EXEMPLO', 'RUA DAS PALMEIRAS', '100', 'CENTRO', 1, 'SP', '01001000',
        '11222333000181', '1130000000');

INSERT INTO dados_impressora (fk_empresa, formato_plano, conta_contabil_fornecedor, replica_informacoes_cadastro,
                              decimal_estoque, decimal_venda, decimal_custo, custo_sem_imposto_entrada)
VALUES (1, '!@.@.@@.@@@', 2101, 0, 3, 2, 4, 1);

INSERT INTO plano_conta (conta, digito, nome, natureza, conta_reduzida, tipo_conta, balancete, conta_mestre,
                         inativo, empresa)
VALUES ('2101', '0', 'FORNECEDORES', 'C', 1, 'S', 0, 0, 0, 1),
       ('2101001', '0', 'FORNECEDORES DIVERSOS', 'C', 2, 'D', 0, 0, 0, 1);

INSERT INTO cadastro_cidades (codigo, cidade, estado, cep, codigo_municipio, codigo_pais, ddd, empresa, inativo)
VALUES (1, 'SAO PAULO', 'SP', '01001000', 3550308, 1058, 11, 1, 0);

-- The password is stored shifted (cUtlGeral.Kriptografa, shift 10): "1234".
-- User 2, a clerk (access level 6, password "4321"), holds no right: the
-- one to give a right to.
INSERT INTO usuario (codigo, nome, senha, tipo_de_acesso, inativo, empresa)
VALUES (1, 'ADMINISTRADOR', ';<=>', 1, 0, 1),
       (2, 'CAIXA', '>=<;', 6, 0, 1);

INSERT INTO menu (empresa, usuario, nome, sistema)
VALUES (1, 1, 'Altera Fornecedor CNPJ/Insc./Ident./Nome', 1);

-- The parameters screen: its defaults, and the right user 1 grants a change with.
UPDATE dados_impressora SET prazo_entrega_fornecedor = 7, tempo_reposicao_produto = 15, dias_envio_cobranca_aut = 3,
                            analise_compras_qtd_mes = 6, desconto_progressivo = 0
WHERE fk_empresa = 1;
INSERT INTO menu (empresa, usuario, nome, sistema) VALUES (1, 1, 'Liberação (Parâmetros)', 1);

INSERT INTO grupo_clientes (codigo, descricao, empresa, inativo)
VALUES (1, 'FORNECEDORES', 1, 0);

-- Custom-group types: one holding a group (kept by the type screen's delete), one empty.
INSERT INTO tb_grupo_personalizado_tipo (pk_grupo_personalizado_tipo, nome_tipo_grupo_personalizado)
VALUES (1, 'REGIAO'), (2, 'SEGMENTO') ON CONFLICT DO NOTHING;
INSERT INTO tb_grupo_personalizado (pk_grupo_personalizado, fk_grupo_personalizado_tipo, nome_grupo_personalizado)
VALUES (1, 1, 'NORTE') ON CONFLICT DO NOTHING;

-- Category 1: a technician, whom the seal link screen finds.
INSERT INTO funcionario (codigo, nome, empresa, inativo, categoria)
VALUES (1, 'TECNICO EXEMPLO', 1, 0, '1');

INSERT INTO tb_autorizacao_lacre (pk_autorizacao, codigo_autorizacao, data_cadastro, quantidade, numero_inicial,
                                  numero_final)
VALUES (1, 'AUT-0001', '2026-01-05', 3, 5001, 5003);

INSERT INTO tb_lacre (pk_lacre, fk_autorizacaolacre, numero_lacre)
VALUES (1, 1, 5001), (2, 1, 5002), (3, 1, 5003);

INSERT INTO tb_lacre_funcionario (fk_lacre, fk_funcionario)
VALUES (1, 1), (2, 1);

INSERT INTO tb_gerenciador_tef (descricao, endereco_pasta_principal, nome_executavel_gerenciador, cnpj)
VALUES ('TEF EXEMPLO', '/opt/tef', 'gerenciador', '11222333000181');

INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('01', 'FERRAGENS', 1, 1);
INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN');
INSERT INTO tb_cadastro_tributacao (pk_codigo, descricao) VALUES (1, 'TRIBUTADO');
INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, codigo_unidade, unidade, marca, industria_revenda,
                     inativo, aliquota_estadual, fk_cadastrotributacao, fracionado, custo, custo_medio,
                     ultimo_precocompra)
VALUES ('1001', 1, 'PARAFUSO SEXTAVADO 1/4', '01', 1, 'UN', 'ACO FORTE', 'R', 0, 1, 1, 0, 0.45, 0.44, 0.48);
INSERT INTO estoque (codigo_do_produto, empresa, quantidade) VALUES ('1001', 1, 250);
INSERT INTO forma_faturamento (codigo, descricao, empresa, entrada_saida, inativo) VALUES (1, 'COMPRA', 1, 'E', 0);
INSERT INTO tb_propriedades_tributacao (pk_codigo, pk_empresa, fk_formafaturamento, fk_cadastrotributacao,
                                        origem_mercadoria, cst, iva, cst_ipi, cst_pis, aliquota_pis, cst_cofins,
                                        aliquota_cofins, codigo_cfop, estado)
VALUES (1, 1, 1, 1, '0', '00', 0, '49', '50', 1.65, '50', 7.6, '1102', 'SP');

INSERT INTO grupo (codigo, nome, empresa)
VALUES ('02', 'MERCEARIA', 1);

-- Groceries bought for resale, exempt as the screws are: the inventory book
-- lists them under "REVENDA" and adds them to the exempt goods.
INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, codigo_unidade, unidade, marca, industria_revenda,
                     aliquota_estadual, inativo)
VALUES ('000001', 2, 'ARROZ TIPO 1 5KG', '02', 1, 'UN', 'TIO JOAO', 'R', 1, 0),
       ('000002', 3, 'FEIJAO CARIOCA 1KG', '02', 1, 'UN', 'KICALDO', 'R', 1, 0),
       ('000003', 4, 'ACUCAR REFINADO 1KG', '02', 1, 'UN', 'UNIAO', 'R', 1, 1);

INSERT INTO estoque (codigo_do_produto, empresa, quantidade)
VALUES ('000001', 1, 40), ('000002', 1, 25), ('000003', 1, 0);

INSERT INTO tipo_documento (codigo, descricao, tipo, inativo) VALUES (1, 'BOLETO', 0, 0);
INSERT INTO tipo_documento_pagar (codigo, descricao) VALUES (1, 'DUPLICATA');
INSERT INTO banco (codigo, nome, previsao_inativa) VALUES (1, 'CAIXA LOJA', 0);
INSERT INTO cliente (codigo, razao_social, nome_fantasia, cgc, telefone, juros, multa, inativo, empresa)
VALUES (1, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', '04252011000110', '1132221111', 0, 0, 0, 1),
       (2, 'PADARIA SAO JORGE LTDA', 'SAO JORGE', '45997418000153', '1133332222', 0, 0, 0, 1);
INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, nome_do_documento, codigo_do_cliente,
                               nome_do_cliente, codigo_portador, data_de_entrada, data_de_emissao, numero_da_duplicata,
                               data_do_vencimento, valor_do_vencimento, saldo, valor_juros, perdidos, observacoes,
                               descontados, liquidacao_titulos, data, vendedor, codigo_usuario, codigo_conveniado,
                               numero_da_nf, numero_pedido)
VALUES (1, 1, 1, 'BOLETO', 1, 'MERCADO BOA VISTA LTDA', 1, '2026-12-10', '2026-12-10', '1001-1', '2027-01-10', 350.00,
        350.00, 0, 'N', '', 0, 0, '2026-12-10', 1, 1, 0, 1001, ''),
       (1, 2, 1, 'BOLETO', 1, 'MERCADO BOA VISTA LTDA', 1, '2026-12-10', '2026-12-10', '1001-2', '2027-01-25', 350.00,
        350.00, 0, 'N', '', 0, 0, '2026-12-10', 1, 1, 0, 1001, ''),
       (1, 3, 1, 'BOLETO', 2, 'PADARIA SAO JORGE LTDA', 1, '2026-12-12', '2026-12-12', '1002-1', '2027-01-12', 128.90,
        128.90, 0, 'N', '', 0, 0, '2026-12-12', 1, 1, 0, 1002, '');
INSERT INTO fornecedor (codigo, razao_social, nome_fantasia, cgc, inativo, empresa)
VALUES (1, 'DISTRIBUIDORA ACO FORTE LTDA', 'ACO FORTE', '60701190000104', 0, 1);
INSERT INTO contas_apagar (empresa, sequencia, numero_do_documento, codigo, nome, tipo_pessoa, tipo_documento,
                           nome_documento, data_de_entrada, data_de_emissao, data_do_vencimento, valor,
                           valor_restante, valor_juros, desconto, codigo_portador, numero_nf)
VALUES (1, 1, 'NF5501', 1, 'DISTRIBUIDORA ACO FORTE LTDA', 2, 1, 'DUPLICATA', '2026-12-05', '2026-12-05',
        '2027-01-05', 1180.00, 1180.00, 0, 0, 1, 5501);

INSERT INTO menu (empresa, usuario, nome, sistema)
VALUES (1, 1, 'Autoriza Pedido', 1), (1, 1, 'Confirma Pedido', 1), (1, 1, 'Fecha Pedido', 1),
       (1, 1, 'Cancela Pedido', 1);

-- Each order: its movement, the order row, one item with its order line,
-- and its totals; the keys come from the tables' own sequences.
WITH mov AS (
    INSERT INTO tb_movimentacao (fk_empresa, data_criacao, data_entrega, fk_formafaturamento)
    VALUES (1, '2026-12-01', '2026-12-20', 1) RETURNING pk_movimentacao),
ped AS (
    INSERT INTO tb_pedido_compra (fk_movimentacao, fk_empresa, fk_fornecedor, situacao)
    SELECT pk_movimentacao, 1, 1, 1 FROM mov),
item AS (
    INSERT INTO tb_item_movimentacao (pk_item_movimentacao, fk_movimentacao, fk_empresa, fk_produto, fk_unidade,
                                      ordem, quantidade, valor_bruto)
    SELECT nextval('tb_item_movimentacao_pk_item_movimentacao_seq'), pk_movimentacao, 1, '1001', 1, 1, 2000, 0.48
    FROM mov RETURNING pk_item_movimentacao, fk_movimentacao),
linha AS (
    INSERT INTO tb_item_pedidocompra (pk_itempedidocompra, fk_empresa, fk_movimentacao, fk_item_movimentacao,
                                      situacao_item, quantidade_recebida)
    SELECT nextval('tb_item_pedidocompra_pk_itempedidocompra_seq'), 1, fk_movimentacao, pk_item_movimentacao, 1, 0
    FROM item)
INSERT INTO tb_notas_fiscais (fk_empresa, fk_movimentacao, total_nota) SELECT 1, pk_movimentacao, 960 FROM mov;

WITH mov AS (
    INSERT INTO tb_movimentacao (fk_empresa, data_criacao, data_entrega, fk_formafaturamento)
    VALUES (1, '2026-12-05', NULL, 1) RETURNING pk_movimentacao),
ped AS (
    INSERT INTO tb_pedido_compra (fk_movimentacao, fk_empresa, fk_fornecedor, situacao)
    SELECT pk_movimentacao, 1, 1, 2 FROM mov),
item AS (
    INSERT INTO tb_item_movimentacao (pk_item_movimentacao, fk_movimentacao, fk_empresa, fk_produto, fk_unidade,
                                      ordem, quantidade, valor_bruto)
    SELECT nextval('tb_item_movimentacao_pk_item_movimentacao_seq'), pk_movimentacao, 1, '1001', 1, 1, 250, 0.48
    FROM mov RETURNING pk_item_movimentacao, fk_movimentacao),
linha AS (
    INSERT INTO tb_item_pedidocompra (pk_itempedidocompra, fk_empresa, fk_movimentacao, fk_item_movimentacao,
                                      situacao_item, quantidade_recebida)
    SELECT nextval('tb_item_pedidocompra_pk_itempedidocompra_seq'), 1, fk_movimentacao, pk_item_movimentacao, 2, 0
    FROM item)
INSERT INTO tb_notas_fiscais (fk_empresa, fk_movimentacao, total_nota) SELECT 1, pk_movimentacao, 120 FROM mov;

INSERT INTO tb_ncm (ncm, descricao, aliquota_ibpt_nacional, aliquota_ibpt_internacional, aliquota_ibpt_estadual)
VALUES ('09011110', 'CAFE NAO TORRADO, NAO DESCAFEINADO, EM GRAO', 13.45, 15.20, 18.00),
       ('22021000', 'AGUAS MINERAIS ADICIONADAS DE ACUCAR', 21.17, 26.55, 18.00);

INSERT INTO tb_tipo_servico (codigo, descricao, aliquota_ibpt_nacional, aliquota_ibpt_internacional,
                             aliquota_ibpt_municipal)
VALUES ('1.05', 'LICENCIAMENTO OU CESSAO DE DIREITO DE USO DE PROGRAMAS', 13.45, 15.20, 2.00);

INSERT INTO tb_endereco_estoque (fk_empresa, descricao, permitir_entrada, permitir_saida, permitir_outras)
VALUES (1, 'DEPOSITO PRINCIPAL', true, true, true);

INSERT INTO tb_desconto_progressivo_valor (fk_empresa, valor, percentual_desconto, percentual_apresentacao)
VALUES (1, 500, 2, 1), (1, 1000, 4, 2);

INSERT INTO tb_desconto_progressivo_produto (fk_empresa, fk_produto, fk_unidade, unidade_secundaria, fator_conversao,
                                             quantidade, percentual_desconto, percentual_apresentacao)
VALUES (1, '000001', 1, false, 1, 10, 3, 1);

-- The purchase-order entry screen ("Movimentos", "Pedido Compra de
-- Mercadoria"): the supplier's lead time and contact, a buyer, a carrier,
-- and the tax catalog with the store's calculation switches (each tax kind
-- with its rate and its amount; the order total takes the invoice freight,
-- the accessory expenses, the IPI and the insurance and loses the discount;
-- the ICMS base takes the invoice freight and the accessory expenses).
UPDATE fornecedor SET prazo_entrega = 7, contatos = 'Sr. Alves (vendas)', observacoes = 'Entrega só pela manhã'
WHERE codigo = 1;
INSERT INTO funcionario (codigo, nome, empresa, inativo, categoria) VALUES (2, 'COMPRADOR EXEMPLO', 1, 0, '2');
INSERT INTO transportadora (codigo, nome) VALUES (1, 'TRANSPORTES RAPIDO SUL LTDA');
INSERT INTO tb_tributo (pk_tributo, tipo_tributo, tipo_valor_tributo)
SELECT t * 10 + v, t, v FROM generate_series(1, 16) t, generate_series(1, 2) v;
INSERT INTO tb_parametro_calculo (pk_parametro_calculo, fk_tributo, tipo_parametro, valor)
VALUES (1, 152, 1, 1), (2, 152, 2, 1), (3, 152, 3, 1), (4, 152, 4, 1), (5, 152, 5, 1), (6, 152, 6, 0),
       (7, 102, 1, 1), (8, 102, 2, 1), (9, 22, 1, 0), (10, 22, 2, 0);

-- An age-band set for the overdue-receivables report: from 1 day overdue,
-- three bands of 30 days, then everything older.
INSERT INTO tb_cadastro_faixa_periodo (pk_cadastro_faixa_periodo, descricao_faixa, qtde_dias_inicial, qtde_faixas,
                                       qtde_dias_faixa)
VALUES (1, 'ATRASO PADRAO', 1, 3, 30);

-- A scale connection, found by "Pesquisar" in "Cadastro de Configuração de
-- Balança" (its model, port and speed lists come from the scale driver).
INSERT INTO tb_configuracao_balanca (descricao, modelo, porta, taxabps) VALUES ('BALANCA DO CAIXA 1', 0, 'COM1', 9600);

-- A quote of the first client (sequence 1, order 1) with two grocery items,
-- to print from the main window ("Relatórios", "Impressão - Orçamento" and
-- "Impressão - Separação de estoque"): the document with its delivery
-- receipt and the clerk's picking slip.
INSERT INTO movimento_cabecalho_orcamento (empresa, sequencia, numero_pedido, status, codigo_do_cliente,
                                           nome_do_cliente, pessoa, cgc, endereco, bairro, cidade, uf, cep,
                                           endereco_entrega, entrega, codigo_transportadora, codigo_do_vendedor,
                                           nome_do_vendedor, tipo_do_documento, nome_documento, data_de_emissao, hora,
                                           total_icmssubstituicao, outras_despesas, frete, total_da_nota, observacoes)
VALUES (1, 1, 1, 'A', 1, 'MERCADO BOA VISTA LTDA', '2', '04252011000110', 'RUA DO COMERCIO, 45', 'CENTRO',
        'SAO PAULO', 'SP', '01002000', 'RUA DO COMERCIO, 45 - DOCA 2', 'S', 1, 2, 'COMPRADOR EXEMPLO', 1, 'A VISTA',
        '2026-12-15', '10:30:00', 0, 0, 12.50, 180.50, 'ENTREGAR PELA MANHA');
INSERT INTO movimento_orcamento (pk_codigo, empresa, numero_pedido, sequencia, ordem_item, codigo_do_produto,
                                 nome_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total,
                                 valor_ipi, desconto_produto, desconto_pe, locacao)
VALUES (1, 1, 1, 1, 1, '000001', 'ARROZ TIPO 1 5KG', 'UN', 6, 1, 24.50, 147.00, 0, 0, 0, 'A1'),
       (2, 1, 1, 1, 2, '000002', 'FEIJAO CARIOCA 1KG', 'UN', 3, 1, 7.00, 21.00, 0, 0, 0, 'A2');

-- The fiscal listings ("Relatórios": "Emissão de Nota Fiscal Emitida",
-- "Relatório Pis/Cofins") for December 2026: two sales invoices (the first
-- to a taxpayer client, with two ICMS rates), a cancelled invoice and a
-- return of invoice 501; the rice and beans with their NCM and the items'
-- PIS/COFINS situations. The statement per person ("Extrato Financeiro por
-- Pessoa", client 1) shows the client's open titles above and a partly
-- paid title.
UPDATE cliente SET codigo_cidade = 1, pessoa = 2, inscricao_estadual = '110042490114' WHERE codigo = 1;
UPDATE cliente SET codigo_cidade = 1, pessoa = 2, inscricao_estadual = 'ISENTO' WHERE codigo = 2;
UPDATE produto SET codificacao_fiscal = '10063021', servico_produto = 'Produto' WHERE codigo = '000001';
UPDATE produto SET codificacao_fiscal = '07133319', servico_produto = 'Produto' WHERE codigo = '000002';
INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, serie_nf,
                                                   modelo_nf, saida_dev, status_nfe, codigo_do_cliente,
                                                   nome_do_cliente, cgc, codigo_cidade, numero_orcamento,
                                                   codificacao_fiscal, tipo_do_documento, valor_total_produtos,
                                                   valor_do_desconto_produtos, frete, total_da_nota,
                                                   base_calculo_do_icms, valor_do_icms)
VALUES (1, 1, '2026-12-14', 501, '1', '55', 'S', 'S', 1, 'MERCADO BOA VISTA LTDA', '04252011000110', 1, 1, 5102, 1,
        168.00, 0, 12.50, 180.50, 168.00, 18.90),
       (1, 2, '2026-12-15', 502, '1', '55', 'S', 'S', 2, 'PADARIA SAO JORGE LTDA', '45997418000153', 1, 2, 5102, 2,
        70.00, 2.00, 0, 68.00, 0, 0);
INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, codigo_do_produto,
                                         codificacao_fiscal, quantidade, valor_total, base_calculo_icms,
                                         porcentagem_do_icms, valor_do_icms, perc_red_icms, preco_pis, preco_cofins)
VALUES (1, 1, 1, 501, '000001', 5102, 6, 147.00, 147.00, 12, 17.64, 0, 2.43, 11.17),
       (2, 1, 1, 501, '000002', 5102, 3, 21.00, 21.00, 6, 1.26, 0, 0.35, 1.60),
       (3, 1, 2, 502, '000002', 5102, 10, 70.00, 0, 0, 0, 0, 1.16, 5.32);
INSERT INTO movimento_impostos (pk_empresa, fk_movnotafiscalsaida, cst_pis, cst_cofins, percentual_pis,
                                percentual_cofins)
VALUES (1, 1, '01', '01', 1.65, 7.6), (1, 2, '01', '01', 1.65, 7.6), (1, 3, '01', '01', 1.65, 7.6);
INSERT INTO movimento_cabecalho_nota_fiscal_cancelada (empresa, sequencia, data_de_emissao, data_cancelamento,
                                                       numero_nf, serie_nf, status_nfe, codigo_do_cliente,
                                                       tipo_do_documento, valor_total_produtos, total_da_nota)
VALUES (1, 3, '2026-12-15', '2026-12-15', 503, '1', 'S', 2, 1, 35.00, 35.00);
INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao, data_emissao_devolvida,
                                                       numero_nf, serie_nf, codigo_do_cliente, valor_total_produtos,
                                                       total_da_nota)
VALUES (1, 4, '2026-12-16', '2026-12-16', 504, '1', 1, 24.50, 24.50);
INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, sequencia_devolvida) VALUES (1, 1, 4, 1);
UPDATE duplicata_receber SET serie_nf = '1' WHERE empresa = 1 AND numero_do_documento IN (1, 2, 3);
UPDATE duplicata_receber SET saldo = 250.00 WHERE empresa = 1 AND numero_do_documento = 2;
INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, codigo_portador,
                                 nome_portador, vendedor, numero_da_duplicata, data_do_vencimento,
                                 valor_do_vencimento, saldo, numero_nf, serie_nf, observacoes, descontados,
                                 data_do_pagamento, valor_pago, valor_dos_juros, desconto, seq_duplicata_receber)
VALUES (1, 10, 1, 1, 1, 'CAIXA LOJA', 1, '1001-2', '2027-01-25', 350.00, 250.00, 1001, '1', 'PAGO NO CAIXA', 0,
        '2026-12-16', 100.00, 0, 0, 2);

-- Settled titles for the receipt issuing screen ("Relatórios", "Emissão de
-- Recibo"): the first client's second payment (its two titles make one
-- receipt) and a paid bill of the supplier on its ledger account.
INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, codigo_portador,
                                 nome_portador, vendedor, numero_da_duplicata, data_do_vencimento,
                                 valor_do_vencimento, saldo, numero_nf, serie_nf, observacoes, descontados,
                                 data_do_pagamento, valor_pago, valor_dos_juros, desconto, seq_duplicata_receber)
VALUES (1, 11, 1, 1, 1, 'CAIXA LOJA', 1, '1000-1', '2026-12-12', 180.00, 0, 1000, '1', '', 0, '2026-12-14', 180.00,
        0, 0, 0);
INSERT INTO contas_pagas (empresa, sequencia, numero_do_documento, codigo, nome, tipo_documento, data_de_entrada,
                          data_de_emissao, data_do_vencimento, data_da_baixa, valor_a_pagar, valor_pago,
                          valor_restante, codigo_portador, nome_portador, numero_da_conta, numero_nf, serie_nf,
                          observacoes, seq_contas_apagar)
VALUES (1, 1, 'NF5400', 1, 'DISTRIBUIDORA ACO FORTE LTDA', 1, '2026-11-20', '2026-11-20', '2026-12-10', '2026-12-10',
        640.00, 640.00, 0, 1, 'CAIXA LOJA', '2101001', 5400, '1', '', 0);

-- The two clients' billing addresses in the sample city and the open
-- receivables' carrier name, prorogation date, series and print marks, so
-- that the trade bill issuing screen ("Relatórios", "Emissão De Duplicata")
-- finds the titles issued from 10/12/2026 and prints each drawee's block.
UPDATE cliente SET codigo_cidade = 1, cidade = 'SAO PAULO', uf = 'SP', endereco = 'RUA DO COMERCIO, 45',
                   bairro = 'CENTRO', cep = '01002000'
WHERE codigo = 1;
UPDATE cliente SET codigo_cidade = 1, cidade = 'SAO PAULO', uf = 'SP', endereco = 'AV. SAO JOAO, 300',
                   bairro = 'REPUBLICA', cep = '01035000'
WHERE codigo = 2;
UPDATE duplicata_receber
SET data_prorrogado = data_do_vencimento, nome_portador = 'CAIXA LOJA', serie_nf = '1', nome_usuario = 'ADMINISTRADOR',
    impresso = '', nosso_numero = '', sequencia_nf = 0, numero_pedido = '0'
WHERE empresa = 1 AND numero_do_documento IN (1, 2, 3);

-- Commission sharing: a seller function, two participants, the group led by
-- the buyer (employee 2) and how they share its commission, for the three
-- commission screens.
INSERT INTO tb_cadastro_comissao_funcao_participante (pk_funcao_participante, nome_funcao_participante)
VALUES (1, 'VENDEDOR'), (2, 'GERENTE') ON CONFLICT DO NOTHING;
INSERT INTO tb_cadastro_comissao_participante (pk_participante, fk_funcao_participante, nome_participante)
VALUES (1, 2, 'TECNICO EXEMPLO'), (2, 1, 'COMPRADOR EXEMPLO') ON CONFLICT DO NOTHING;
INSERT INTO tb_cadastro_comissao_grupo_participantes (pk_grupo_participante, fk_vendedor_principal,
                                                      nome_grupo_participantes)
VALUES (1, 2, 'LOJA CENTRO') ON CONFLICT DO NOTHING;
INSERT INTO tb_cadastro_comissao_definicao (pk_definicao, fk_grupo_participante, fk_participante,
                                            percentual_participacao, fk_comissao_diferenciada)
VALUES (1, 1, 2, 70, 0), (2, 1, 1, 30, 0) ON CONFLICT DO NOTHING;

-- The first client's licence for controlled products: the arroz is
-- controlled and on it, the feijao controlled and free to add.
INSERT INTO tb_produto_controlado_pf (pk_codigo, fk_produto, unidade)
VALUES (1, '000001', 'UN'), (2, '000002', 'UN') ON CONFLICT DO NOTHING;
INSERT INTO tb_cliente_licenca_pf (pk_codigo, fk_cliente, licenca_pf, validade)
VALUES (1, 1, 'PF-0001', '2027-12-31') ON CONFLICT DO NOTHING;
INSERT INTO tb_cliente_licenca_pf_produtos (fk_clientelicencapf, fk_tbprodutocontroladopf)
SELECT 1, 1 WHERE NOT EXISTS (SELECT 1 FROM tb_cliente_licenca_pf_produtos WHERE fk_clientelicencapf = 1);

-- The supplier's traceability file: fixed width, product code, lot and quantity.
INSERT INTO tb_layout_importacao_rastreabilidade (pk_layout_rastreabilidade, fk_fornecedor, tipo_arquivo,
                                                  separador, tamanho_linha_valida)
VALUES (1, 1, 1, '', 40) ON CONFLICT DO NOTHING;
INSERT INTO tb_layout_importacao_rastreabilidade_campos (pk_layout_importacao_rastreabilidade_campos,
                                                         fk_layout_importacao_rastreabilidade, tipo_campo,
                                                         numero_ordem, posicao_inicial, posicao_final)
VALUES (1, 1, 0, 0, 1, 14), (2, 1, 3, 0, 15, 30), (3, 1, 4, 0, 31, 40) ON CONFLICT DO NOTHING;

-- Product groups in code levels of two and two digits, a group's code ending
-- in 00: "Cadastro de Grupo" lists FERRAGENS with its sub-group PARAFUSOS and
-- MERCEARIA, and proposes 03.00 for a new group and 01.02 for a new
-- sub-group of FERRAGENS. The first client belongs to the region NORTE
-- ("Grupo personalizado Cliente", client 1).
INSERT INTO niveis_codigo_grupo (empresa, nivel1, nivel2) VALUES (1, '2', '2') ON CONFLICT (empresa) DO NOTHING;
UPDATE produto SET codigo_grupo = codigo_grupo || '00' WHERE codigo_grupo IN ('01', '02');
UPDATE grupo SET codigo = codigo || '00', status = 1 WHERE codigo IN ('01', '02');
INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('0101', 'PARAFUSOS', 1, 2);
INSERT INTO tb_grupo_personalizado_cliente (pk_grupo_personalizado_cliente, fk_grupo_personalizado, fk_cliente)
VALUES (1, 1, 1) ON CONFLICT DO NOTHING;

-- The purchase analysis ("Movimentos", "Análise de produtos para compra"):
-- the store's suggestion, ABC class, turnover and period sales of three
-- products, and what stock lacks or exceeds of the suggestion.
INSERT INTO tb_dados_produto (fk_empresa, fk_produto, custo_financeiro, fk_marckup, curva_abc, giro_periodo,
                              ponto_pedido, margem_de_contribuicao, preco_sugerido, qtde_sugestao_compras,
                              cobertura_estoque, venda_periodo, estoque_maximo_sugerido, estoque_minimo_sugerido,
                              tempo_reposicao)
VALUES (1, '1001', 0, 0, 'A', 4.2, 60, 0, 0, 120, 0, 310.50, 0, 0, 7),
       (1, '000001', 0, 0, 'B', 2.1, 20, 0, 0, 30, 0, 98.00, 0, 0, 7),
       (1, '000002', 0, 0, 'C', 0.8, 10, 0, 0, 0, 0, 21.00, 0, 0, 7);
UPDATE estoque SET qtde_excesso_falta = -80 WHERE codigo_do_produto = '1001' AND empresa = 1;
UPDATE estoque SET qtde_excesso_falta = 10 WHERE codigo_do_produto = '000001' AND empresa = 1;

-- The card terminals ("Terminais POS", "Novo" or a row): a till terminal
-- served by an acquirer. The product lines: a line of the screws sub-group.
-- The presentation groups ("Grupo de apresentação produto"): a group of
-- boxes and bundles with the rice placed in it; the goals' product links
-- ("Vínculo para meta de vendas"): the rice takes part, the beans do not.
INSERT INTO tb_credenciadora (razao_social, cnpj, fk_empresa) VALUES ('CREDENCIADORA EXEMPLO S.A.', '01027058000191', 1);
INSERT INTO cadastro_pos (pk_codigo, descricao, localizacao, numeroserie, inativo, fk_credenciadora)
SELECT 1, 'POS CAIXA 1', 'FRENTE DE CAIXA', 'SN-0001', 0, min(pk_codigo) FROM tb_credenciadora;
INSERT INTO tb_cad_linha_produto (pk_codigo, descricao, fk_grupo, inativo) VALUES (1, 'SEXTAVADOS', '0101', 0);
INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (2, 'Caixa', 'CX'), (3, 'Fardo', 'FD');
INSERT INTO tb_grupo_apresentacao (pk_grupo_apresentacao, nome_grupo_apresentacao, fk_unidade)
VALUES (1, 'CAIXAS E FARDOS', 2);
INSERT INTO tb_grupo_apresentacao_unidades_referencia (pk_grupo_apresentacao_unidade_referencia,
                                                       fk_grupo_apresentacao, fk_unidade)
VALUES (1, 1, 2), (2, 1, 3);
INSERT INTO tb_grupo_apresentacao_produto (pk_grupo_apresentacao_produto, fk_grupo_apresentacao, fk_produto)
VALUES (1, 1, '000001');
INSERT INTO tb_grupo_apresentacao_unidade (pk_grupo_apresentacao_unidade, fk_grupo_apresentacao_produto, fk_unidade,
                                           fator_conversao)
VALUES (1, 1, 2, 10), (2, 1, 3, 30);
INSERT INTO tb_movimento_meta_vendas_vinculo (pk_meta_vendas_vinculo, fk_produto) VALUES (1, '000001');

-- A sales goal ("Movimento Meta de Vendas", "Pesquisar"): the first half of
-- 2027 in monthly periods, with a seller's quota of the linked rice.
INSERT INTO funcionario (codigo, nome, empresa, inativo, categoria) VALUES (3, 'VENDEDOR EXEMPLO', 1, 0, '2');
INSERT INTO tb_movimento_meta_vendas (pk_movimento_meta_vendas, nome_meta, data_inicio, data_encerramento, status,
                                      tipo_ciclo, quantidade_ciclos, valor_meta, valor_apurado, tipo_meta)
VALUES (1, 'META PRIMEIRO SEMESTRE', '2027-01-01', '2027-06-30', 0, 0, 6, 2500, 0, 0);
INSERT INTO tb_movimento_meta_vendas_periodo (pk_meta_vendas_periodo, fk_movimento_meta_vendas, data_inicio,
                                              data_encerramento, percentual_meta, status, nome_periodo, valor_cota)
SELECT m, 1, make_date(2027, m, 1), (make_date(2027, m, 1) + interval '1 month' - interval '1 day')::date, 0, 1,
       (ARRAY['Janeiro', 'Fevereiro', 'Março', 'Abril', 'Maio', 'Junho'])[m], 0
FROM generate_series(1, 6) AS m;
INSERT INTO tb_movimento_meta_vendas_vendedor (pk_movimento_meta_venda_vendedor, fk_movimento_meta_venda, fk_vendedor,
                                               percentual_meta, valor_cota)
VALUES (1, 1, 3, 100, 2500);
INSERT INTO tb_movimento_meta_vendas_vendedor_item (pk_movimento_meta_venda_vendedor_item,
                                                    fk_movimento_meta_venda_vendedor, fk_cadastro, fk_unidade,
                                                    fator_conversao, quantidade, valor_unitario, valor_cota)
VALUES (1, 1, '000001', 1, 1, 100, 25, 2500);

-- The stock-address dialogs ("Movimentos", "Selecione o Endereço de estoque"
-- and "Saldo - Endereço de Estoque", product 1001): a shop-floor address
-- beside the main depot, the screw's balance at each, and its retail price.
INSERT INTO tb_endereco_estoque (fk_empresa, descricao, permitir_entrada, permitir_saida, permitir_outras)
VALUES (1, 'LOJA - GONDOLA 4', false, true, false);
INSERT INTO tb_endereco_estoque_saldo (fk_empresa, fk_endereco_estoque, fk_produto, quantidade)
SELECT 1, pk_endereco_estoque, '1001', CASE descricao WHEN 'DEPOSITO PRINCIPAL' THEN 220 ELSE 30 END
FROM tb_endereco_estoque WHERE fk_empresa = 1 AND descricao IN ('DEPOSITO PRINCIPAL', 'LOJA - GONDOLA 4');
UPDATE produto SET preco_varejo = 0.9 WHERE codigo = '1001';
-- Its secondary units ("Seleção de Unidade Secundária do  Produto"): a box of
-- 12 and a bale of 50, each with its bar code and its share of the unit price.
INSERT INTO codigo_barras (codigo, codigo_barras, empresa)
VALUES ('1001', '7891000100013', 1), ('1001', '7891000100020', 1);
INSERT INTO tb_unidade_secundaria (pk_codigo, fk_unidade_secundaria, fk_unidade, fator_conversao, perc_forma_preco)
VALUES (101, 2, 1, 12, 1150), (102, 3, 1, 50, 4500);
INSERT INTO tb_unidadesecundaria_codigobarras (fk_produto, fk_unidade_secundaria, fk_codigo_barras, fk_empresa,
                                               automatico)
VALUES ('1001', 101, '7891000100013', 1, 1), ('1001', 102, '7891000100020', 1, 0);

-- The cash screens ("Fechamento de Caixa Conciliado", "Transferência de
-- Espécies do Caixa"): the store's cash and bank ledger accounts, the
-- store's carrier as the default one with its account and a bank carrier,
-- the daily-cash account of the closings, cash and cheque document kinds
-- that reach the general cash, and register 1 opened today by user 1 with a
-- drawer of 100, a cash sale of 450, a cheque sale of 120 and a cash exit
-- of 30; the receivables above sit on the store's carrier, to be moved.
INSERT INTO plano_conta (conta, digito, nome, natureza, conta_reduzida, tipo_conta, balancete, conta_mestre,
                         inativo, empresa)
VALUES ('1101', '0', 'CAIXA GERAL', 'D', 3, 'A', 0, 0, 0, 1),
       ('1102', '0', 'CAIXA DIARIO', 'D', 4, 'A', 0, 0, 0, 1),
       ('1103', '0', 'BANCO CONTA MOVIMENTO', 'D', 5, 'A', 0, 0, 0, 1);
UPDATE banco SET conta_contabil = '1101', portador_padrao = 1 WHERE codigo = 1;
INSERT INTO banco (codigo, nome, previsao_inativa, conta_contabil, portador_padrao)
VALUES (2, 'BANCO EXEMPLO', 0, '1103', 0);
UPDATE dados_impressora SET conta_fechamento_caixa = 4, conta_caixa_diario = 4 WHERE fk_empresa = 1;
INSERT INTO tipo_documento (codigo, descricao, tipo, inativo, lanca_caixa_geral)
VALUES (2, 'DINHEIRO', 1, 0, true), (3, 'CHEQUE', 7, 0, true);
INSERT INTO abertura_caixa (caixa, codigo, empresa, data_abertura, hora_abertura, gaveta_inicial)
VALUES (1, 1, 1, current_date, '08:00:00', 100);
INSERT INTO movimento_caixa (empresa, data, numero_identificador, caixa, codigo_historico, especie, valor,
                             credito_ou_debito, fk_aberturacaixa, caixa_fechado)
SELECT 1, current_date, nextval('movimento_caixa_numero_identificador_seq'), 1, h, e, v, t,
       (SELECT max(pk_aberturacaixa) FROM abertura_caixa), 'A'
FROM (VALUES (9, 100, 450, 'C'), (10, 101, 120, 'C'), (2, 1, 30, 'D')) AS m(h, e, v, t);

-- The monthly inventory ("Manutenção de Inventário"): the month before last
-- closed, last month open with its counts, and user 1 may post counted
-- quantities. "Buscar" with "Último Aberto" loads last month.
INSERT INTO menu (empresa, usuario, nome, sistema) VALUES (1, 1, 'Lançamento Estoque', 1);
INSERT INTO tb_inventario (pk_inventario, fk_empresa, situacao, data_inventario)
VALUES (nextval('tb_inventario_pk_inventario_seq'), 1, 2,
        date_trunc('month', current_date - interval '2 month')::date),
       (nextval('tb_inventario_pk_inventario_seq'), 1, 1,
        date_trunc('month', current_date - interval '1 month')::date);
INSERT INTO tb_item_inventario (fk_inventario, fk_empresa, fk_produto, quantidade, preco_de_custo,
                                preco_de_custo_anterior, preco_custo_medio, preco_de_custo_medio_anterior)
SELECT I.pk_inventario, 1, P.codigo, P.quantidade, P.custo, P.custo, P.custo_medio, P.custo_medio
FROM tb_inventario I
CROSS JOIN (VALUES ('1001', 250, 0.45, 0.44), ('000001', 40, 18.90, 18.50), ('000002', 25, 7.80, 7.75))
    AS P(codigo, quantidade, custo, custo_medio)
WHERE I.fk_empresa = 1;

-- Commissions of the December sale 501 (sold by the buyer, employee 2, of
-- the LOJA CENTRO group): the rice item's 2 % shared 70/30 by the buyer and
-- the technician, the beans item's not shared yet, and a manual adjustment,
-- for "Movimento comissão dos participantes" and "Manutenção das comissões";
-- the sale's billing form, item names and units for "Resumo do Movimento";
-- the goal's seller (employee 3) may take part in a sale ("Participantes da
-- venda").
INSERT INTO forma_faturamento (codigo, descricao, empresa, entrada_saida, inativo)
VALUES (5, 'VENDA A VISTA', 1, 'S', 0) ON CONFLICT DO NOTHING;
UPDATE movimento_cabecalho_nota_fiscal_saida
SET codigo_do_vendedor = 2, nome_do_vendedor = 'COMPRADOR EXEMPLO', fk_forma_faturamento = 5
WHERE empresa = 1 AND sequencia IN (1, 2);
UPDATE movimento_nota_fiscal_saida SET data_de_emissao = '2026-12-14', codigo_do_vendedor = 2, unidade = 'UN',
    fator_conversao = 1, valor_unitario = valor_total / quantidade,
    nome_do_produto = CASE codigo_do_produto WHEN '000001' THEN 'ARROZ TIPO 1 5KG' ELSE 'FEIJAO CARIOCA 1KG' END
WHERE empresa = 1 AND sequencia IN (1, 2);
UPDATE movimento_nota_fiscal_saida SET data_de_emissao = '2026-12-15' WHERE empresa = 1 AND sequencia = 2;
INSERT INTO tb_movimento_comissao (pk_movimento_comissao, fk_empresa, fk_grupo_participante, fk_item_venda,
                                   percentual_comissao, valor_comissao, tipo_movimento, fk_item_dev, data_movimento)
VALUES (1, 1, 1, 1, 2, 2.94, 0, NULL, '2026-12-14'), (2, 1, 1, 2, 2, 0.42, 0, NULL, '2026-12-14'),
       (3, 1, 1, NULL, 0, 15.00, 3, NULL, '2026-12-16') ON CONFLICT DO NOTHING;
INSERT INTO tb_movimento_comissao_participante (pk_movimento_comissao_participante, fk_movimento_comissao,
                                                fk_participante, percentual_participacao,
                                                valor_comissao_participante)
VALUES (1, 1, 2, 70, 2.058), (2, 1, 1, 30, 0.882), (3, 3, 2, 100, 15.00) ON CONFLICT DO NOTHING;

-- The earlier goal model ("Central de Relatórios", "Metas"): goal 1 by value,
-- a seasonality of 31 days, 3.000,00 for the buyer (employee 2) in December.
-- Sales by commission participant ("Relatório Vendas/Comissão
-- Participantes"): the settled commission of the buyer on invoice 501.
INSERT INTO tb_sazonalidade_metas (pk_sazonalidade_metas, tipo) VALUES (1, 31) ON CONFLICT DO NOTHING;
INSERT INTO tb_meta_vendas (pk_meta_vendas, descricao, tipo, fk_sazonalidade_metas)
VALUES (1, 'META DEZEMBRO', 0, 1) ON CONFLICT DO NOTHING;
INSERT INTO tb_meta_vendas_item (pk_meta_vendas_item, fk_meta_vendas, fk_funcionario, valor)
VALUES (1, 1, 2, 3000) ON CONFLICT DO NOTHING;
INSERT INTO comissao_funcionario (empresa, status, acerto, data_emissao, numero_pedido, numero_nf, codigo_vendedor,
                                  codigo_cliente, codigo_produto, sequencia_nf, valor_comissao, porc_comissao,
                                  perc_comissao_empresa)
SELECT 1, 'V', 'A', '2026-12-14', 1, 501, 2, 1, '000001', 1, 2.94, 2, 2
WHERE NOT EXISTS (SELECT 1 FROM comissao_funcionario WHERE empresa = 1 AND sequencia_nf = 1);

-- The purchase printouts of the main window ("Relatórios"): the supplier's
-- address, telephone and document e-mail, terms of 30 and 60 days on the
-- first purchase order (printed as "Impressão - Pedido de compra"), and the
-- supplier's invoice 5501 entered as sequence 1 (its payable NF5501 above):
-- screws put away at the main warehouse address and beans with a lot, for
-- "Impressão - Espelho entrada de mercadoria" and its put-away slip.
UPDATE fornecedor SET codigo_cidade = 1, endereco = 'AV DO ESTADO, 1500', bairro = 'CAMBUCI', cidade = 'SAO PAULO',
                      uf = 'SP', cep = '01516000', telefone = '1132094400', inscricao_estadual = '110.042.490.114'
WHERE codigo = 1;
INSERT INTO tb_email (email, recebe_documentos) VALUES ('pedidos@acoforte.com.br', '1');
INSERT INTO tb_email_fornecedor (fk_fornecedor, fk_email)
SELECT 1, pk_email FROM tb_email WHERE email = 'pedidos@acoforte.com.br';
INSERT INTO tb_prazo_faturamento (fk_movimentacao, fk_empresa, quantidade_dias)
SELECT fk_movimentacao, 1, dias FROM tb_pedido_compra, (VALUES (30), (60)) AS prazos (dias) WHERE numeropedido = 1;
UPDATE produto SET locacao_1 = 'A-01-03' WHERE codigo = '1001';
INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, numero, serie, modelo_nf, data_de_emissao,
                                                     data_de_entrada, tipo_do_documento, codigo_do_fornecedor,
                                                     observacoes, base_calculo_do_icms, valor_do_icms,
                                                     base_calculo_substituicao_icms, valor_icms_substituicao,
                                                     valor_total_produtos, valor_ipi, frete, seguro, outras_despesas,
                                                     valor_do_desconto, total_da_nota)
VALUES (1, 1, 5501, '1', '55', '2026-12-05', '2026-12-05', 1, 1, 'CONFERIR LOTE DO FEIJAO', 1180, 212.40, 0, 0,
        1180, 0, 0, 0, 0, 0, 1180);
INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, codigo_do_grupo, codigo_do_produto,
                                           nome_do_produto, codificacao_fiscal, unidade, quantidade, fator_conversao,
                                           valor_unitario, valor_total, perc_icms, valor_icms, preco_custo)
VALUES (1, 1, 1, '01', '1001', 'PARAFUSO SEXTAVADO 1/4', 1102, 'UN', 2000, 1, 0.45, 900, 18, 162, 0.45),
       (2, 1, 1, '02', '000002', 'FEIJAO CARIOCA 1KG', 1102, 'UN', 40, 1, 7, 280, 18, 50.40, 7);
INSERT INTO movimento_lote (sequencia, codigo_produto, seq_lote_movimento, status, numero_lote, data_vencimento,
                            qtde_da_nota)
VALUES (1, '000002', 2, 'E', 'FJ2612', '2027-06-30', 40);
INSERT INTO tb_movimento_endereco_estoque (fk_endereco_estoque, fk_item_entrada)
SELECT pk_endereco_estoque, 1 FROM tb_endereco_estoque WHERE descricao = 'DEPOSITO PRINCIPAL';

-- The receivables mass change ("Movimentos", "Alteração de Títulos"): the
-- open titles are the store's own receivables (no supplier), and the
-- administrator may release their change and deletion as supervisor.
UPDATE duplicata_receber SET codigo_fornecedor = 0 WHERE empresa = 1 AND numero_do_documento IN (1, 2, 3);
INSERT INTO menu (empresa, usuario, nome, sistema)
VALUES (1, 1, 'Receber (Alteração)', 1), (1, 1, 'Receber (Exclusão)', 1);

-- A contact adhesive under a controlled NCM code, bought from the supplier
-- this month: the entries of the health-authority map.
INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, codigo_unidade, unidade, marca, inativo,
                     codificacao_fiscal)
VALUES ('000090', 90, 'COLA DE CONTATO 750ML', '01', 1, 'UN', 'ACO FORTE', 0, '35061090') ON CONFLICT DO NOTHING;
INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, numero, codigo_fornecedor,
                                           codigo_do_produto, nome_do_produto, quantidade, data_de_entrada)
VALUES (9001, 1, 9001, 7001, 1, '000090', 'COLA DE CONTATO 750ML', 24, CURRENT_DATE) ON CONFLICT DO NOTHING;

-- Own consumption ("Movimentos", "Consulta Movimentação Consumo Próprio"): a
-- cleaning product the store keeps for its own use and one movement of last
-- month that took two of them out. The stock processing ("Processamento de
-- Estoque") recomputes the balances of the same products.
INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, codigo_unidade, unidade, marca, industria_revenda,
                     inativo, servico_produto, fk_cadastrotributacao)
VALUES ('9001', 9001, 'DETERGENTE NEUTRO 500ML', '0200', 1, 'UN', 'LIMPA BEM', 'C', 0, 'Produto', 1);
INSERT INTO estoque (codigo_do_produto, empresa, quantidade) VALUES ('9001', 1, 22);
INSERT INTO tb_movimentacao_consumo (pk_movimentacaoconsumo, data_emissao, fk_usuario, fk_empresa, observacao)
VALUES (1, (date_trunc('month', current_date) - interval '1 month' + interval '4 days')::date, 1, 1,
        'LIMPEZA DA LOJA');
INSERT INTO tb_item_movimentacaoconsumo (pk_item, fk_movimentacaoconsumo, fk_produto, quantidade)
VALUES (1, 1, '9001', 2);

-- The branch cash import ("Movimentos", "Importar Movimento Financeiro"):
-- a second company of the group is the branch offered, and two of its
-- general-cash entries of today. The branch is read through its row in the
-- workstation settings file; a row for company 2 that names this very
-- database (base and store number of this store) lists these two entries.
INSERT INTO empresas (codigo, nome, fantasia, estado) VALUES (2, 'LOJA EXEMPLO FILIAL LTDA', 'LOJA FILIAL', 'SP');
INSERT INTO movimento_caixa_geral (codigo_empresa, nome_empresa, numero_identificador, data, caixa, codigo_banco, nome_banco,
                                   numero_do_movimento, numero_da_conta, credito_ou_debito, valor, especie,
                                   codigo_historico, complemento_historico, numero_da_duplicata)
VALUES (2, 'LOJA EXEMPLO FILIAL LTDA', nextval('movimento_caixa_geral_numero_identificador_seq'), CURRENT_DATE, 1, 1,
        'CAIXA', 0, '2101001', 'C', 350.00, 1, 1,
        'RECEBIMENTO NA FILIAL', '1201'),
       (2, 'LOJA EXEMPLO FILIAL LTDA', nextval('movimento_caixa_geral_numero_identificador_seq'), CURRENT_DATE, 1, 1,
        'CAIXA', 0, '2101001', 'D', 42.90, 1, 2,
        'PAGAMENTO NA FILIAL', '3125');

-- The stock and production printouts of the main window ("Relatórios",
-- "Impressão - Ficha Técnica" and the five after it): the fixing kit 3001,
-- assembled from 100 screws in a separating stage and packed with a
-- quarter hour of labour; its production order 57 for ten kits, pending,
-- the screws taken (their batch) and the kits' batch produced; the screws'
-- minimum stock, which the raw-material forecast compares with the need; a
-- T-shirt of the adult size grid with stock in blue M and G. The inventory
-- book prints the month before last, closed above.
INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, codigo_unidade, unidade, marca, industria_revenda,
                     inativo, fk_cadastrotributacao)
VALUES ('3001', 3001, 'KIT FIXACAO 100 PECAS', '0100', 1, 'UN', 'ACO FORTE', 'I', 0, 1);
INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, codigo_unidade, unidade, marca, industria_revenda,
                     inativo, referencia, preco_atacado, preco_varejo, utiliza_grade)
VALUES ('4001', 4001, 'CAMISETA BASICA', '0100', 1, 'UN', 'MALHA BOA', 'R', 0, 'CAM-01', 12.5, 20, 1);
UPDATE produto SET estoque_minimo = 100 WHERE codigo = '1001';
INSERT INTO cadastro_etapas (codigo, descricao, observacoes)
VALUES ('1', 'SEPARACAO', 'CONFERIR A CONTAGEM'), ('2', 'EMBALAGEM', NULL) ON CONFLICT DO NOTHING;
INSERT INTO composicao_produto (empresa, codigo_produto, nome_produto, codigo_etapa, sequencia_etapa,
                                qtd_maxima_perda, codigo_composicao, descricao_composicao, unidade_composicao,
                                quantidade_composicao, qtd_perda, custo_composicao, codigo_custo, descricao_custo,
                                unidade_custo, quantidade_custo, custo_custo)
VALUES (1, '3001', 'KIT FIXACAO 100 PECAS', '1', 1, 2, '1001', 'PARAFUSO SEXTAVADO 1/4', 'UN', 100, 2, 45, '',
        NULL, NULL, 0, 0),
       (1, '3001', 'KIT FIXACAO 100 PECAS', '2', 2, 0, '', NULL, NULL, 0, 0, 0, '11', 'MAO DE OBRA', 'H', 0.25, 40);
INSERT INTO movimento_industria (empresa, numero_pedido, nome_cliente, codigo_produto, data_pedido, quantidade,
                                 status, codigo_mp, quantidade_mp, qtd_perda, nome_produto, data_entrega,
                                 etapa_atual, sequencia_etapa, status_etapa, tipo_movimento, descricao_mp,
                                 unidade_mp, custo_mp, qtd_sobra, quantidade_composicao, codigo_custo,
                                 descricao_custo, unidade_custo, quantidade_custo, custo_custo)
VALUES (1, 57, 'MERCADO BOA VISTA LTDA', '3001', current_date, 10, 'P', '1001', 1000, 5, 'KIT FIXACAO 100 PECAS',
        current_date + 4, '1', 1, 'A', 'MP', 'PARAFUSO SEXTAVADO 1/4', 'UN', 0.45, 0, 1000, NULL, NULL, NULL, 0, 0),
       (1, 57, 'MERCADO BOA VISTA LTDA', '3001', current_date, 10, 'P', '', 0, 0, 'KIT FIXACAO 100 PECAS',
        current_date + 4, '2', 2, 'A', 'CU', NULL, NULL, 0, 0, 0, '11', 'MAO DE OBRA', 'H', 2.5, 40);
INSERT INTO movimento_lote (empresa, codigo_produto, numero_pedido, sequencia, numero_lote, qtde_entrada, qtde_saida,
                            data_vencimento, status)
VALUES (1, '3001', 57, 57, 'KIT-2612', 10, 0, current_date + 365, 'I'),
       (1, '1001', 57, 57, 'PAR-2611', 0, 1000, current_date + 540, 'SI');
UPDATE funcionario SET cargo = 'TECNICO' WHERE codigo = 1;
UPDATE funcionario SET cargo = 'VENDEDOR' WHERE codigo = 3;
INSERT INTO cad_grade (grade_id, grade_descricao, categoria) VALUES (1, 'ADULTO PMG', 'ROUPA ADULTA');
INSERT INTO movimento_grade (codigo, movg_tamanho, movg_cadg_id) VALUES (10, 'M', 1), (11, 'G', 1);
INSERT INTO cadastro_cores (codigo, descricao) VALUES (1, 'AZUL');
INSERT INTO cadastro_caracteristica (codigo, codigo_produto) VALUES (1, '4001');
INSERT INTO cadastro_tamanhocaracteristica (id_cadtamanhocaracteristica, codigo_caract, codigo_tamanho, codigo_cores,
                                            inativo)
VALUES (1001, 1, 10, 1, 0), (1002, 1, 11, 1, 0);
INSERT INTO estoque_tamanho (id_cadtamanhocaracteristica, empresa, quantidade) VALUES (1001, 1, 3), (1002, 1, 2);
INSERT INTO movimento_entrada_saida_grade (id_cadtamanhocaracteristica) VALUES (1001), (1002);
-- The December sales 501 and 502 in the sales reports ("Relatórios de
-- Vendas", period 01/12/2026 to 31/12/2026): cash payment, their costs, the
-- products' brand and main supplier, and the rice line cut to 1,20 x 0,80
-- for "Venda com Altura e Largura".
INSERT INTO condicao_pagamento (codigo, descricao) VALUES (1, 'A VISTA') ON CONFLICT DO NOTHING;
UPDATE movimento_cabecalho_nota_fiscal_saida SET forma_pagamento = 1, venda = 'V' WHERE empresa = 1 AND sequencia IN (1, 2);
UPDATE movimento_nota_fiscal_saida SET preco_custo = ROUND(valor_total * 0.7, 2), desconto_produto = 0
WHERE empresa = 1 AND sequencia IN (1, 2);
INSERT INTO tb_marca (pk_marca, descricao, inativo) VALUES (1, 'BOA SAFRA', 0) ON CONFLICT DO NOTHING;
UPDATE produto SET fk_marca = 1 WHERE codigo IN ('000001', '000002');
INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal)
SELECT p, 1, 1, 1 FROM (VALUES ('000001'), ('000002')) AS v(p)
WHERE NOT EXISTS (SELECT 1 FROM fornecedor_produtos WHERE codigo_produto = p AND empresa = 1);
INSERT INTO tb_altura_largura_item (fk_item, fk_movimento, tipo_movimento, quantidade, altura, largura)
SELECT 1, 1, 'S', 6, 1.2, 0.8 WHERE NOT EXISTS (SELECT 1 FROM tb_altura_largura_item WHERE fk_item = 1 AND tipo_movimento = 'S');


-- The product reports ("Relatórios"): the listing's "Desconto progressivo"
-- kind shows the rice's steps, a box of 12 among them; the ABC curve
-- ("Curva ABCD - Produtos") over a period holding 14 and 15 December 2026
-- ranks the rice and the beans by the two invoices of those days.
INSERT INTO tb_desconto_progressivo_produto (fk_empresa, fk_produto, fk_unidade, unidade_secundaria, fator_conversao,
                                             quantidade, percentual_desconto, percentual_apresentacao)
VALUES (1, '000001', 2, true, 12, 2, 6, 3);

-- The incoming-invoice report ("Relatórios", "Relatório Nota Fiscal
-- Entrada"): December's entry 5501 of ACO FORTE beside a return of five
-- packs of beans to it (invoice 503), both issued in December 2026.
UPDATE movimento_cabecalho_nota_fiscal_entrada SET nome_fornecedor = 'DISTRIBUIDORA ACO FORTE LTDA', prazo_medio = 30
WHERE empresa = 1 AND sequencia = 1;
INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, data, numero_nf, serie_nf,
                                                   modelo_nf, saida_dev, codigo_do_cliente, nome_do_cliente,
                                                   fk_forma_faturamento, valor_total_produtos, total_da_nota)
SELECT 1, 90, '2026-12-10', '2026-12-10', 503, '1', '55', 'D', 1, 'DISTRIBUIDORA ACO FORTE LTDA', 1, 35.00, 35.00
WHERE NOT EXISTS (SELECT 1 FROM movimento_cabecalho_nota_fiscal_saida WHERE empresa = 1 AND sequencia = 90);
INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, codigo_do_produto,
                                         quantidade, valor_unitario, valor_total)
SELECT 90, 1, 90, 503, '000002', 5, 7, 35.00
WHERE NOT EXISTS (SELECT 1 FROM movimento_nota_fiscal_saida WHERE pk_codigo = 90);

-- The first day: the administrator holds every right a screen checks (the
-- brands screen's too), and the grocery products have the costs their
-- inventory counts were valued at and the taxed registration, so that the
-- purchase analysis lists them beside the screws.
INSERT INTO menu (empresa, usuario, nome, sistema)
SELECT 1, 1, 'Cadastro de Marca', 1
WHERE NOT EXISTS (SELECT 1 FROM menu WHERE empresa = 1 AND usuario = 1 AND nome = 'Cadastro de Marca');
UPDATE produto SET custo = v.custo, custo_medio = v.custo_medio, ultimo_precocompra = v.custo,
                   fk_cadastrotributacao = 1
FROM (VALUES ('000001', 18.90, 18.50), ('000002', 7.80, 7.75)) AS v(codigo, custo, custo_medio)
WHERE produto.codigo = v.codigo AND COALESCE(produto.fk_cadastrotributacao, 0) = 0;
